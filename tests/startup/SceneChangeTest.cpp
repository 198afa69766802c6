// Scene changes after the start-up: the fade, the scene load and the state switch of a change, a second
// change during the first one's fade-in or its wait after the load, the game state's forms, music and
// level driver, leaving the game state once its scene is gone, the main launcher's one-shot hook, focus
// and the win effect.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "framework/ComponentSingleton.h"
#include "flow/LauncherMain.h"
#include "flow/MainState.h"
#include "framework/SoundName.h"
#include "framework/UITransition.h"
#include "lines/BasicLevelLogic.h"
#include "screens/UIGame.h"
#include "sdk/ADHelper.h"

namespace {

using Event = StartupTimeline::EventType;

class SceneChangeTest : public StartupTest {
protected:
    // Keeps the recorded order and includes entries made exactly at `from`, so callers pass a time
    // just after the last entry they want to leave out.
    static std::vector<std::string> Entries(Event type, double from) {
        std::vector<std::string> out;
        for (const auto& e : StartupTimeline::Entries())
            if (e.type == type && e.time >= from) out.push_back(e.detail);
        return out;
    }
    // Gives -1 when the form or its image is missing, a value that fails both the check for a
    // running fade and the check for a restarted one.
    static float TransitionAlpha() {
        auto* form =
            dynamic_cast<UITransition*>(UIManager::GetInstance()->FindLoaded(UIManager::TransitionFormName));
        return form && form->Img_Transition ? form->Img_Transition->color().a : -1.0f;
    }
    // A missing source or clip counts as not playing, so a false result does not prove that a
    // music source exists.
    static bool MusicPlays(std::string_view clip) {
        engine::AudioSource* music = AudioManager::musicSource.get();
        return music && music->isPlaying() && music->clip() && music->clip()->name() == clip;
    }
};

TEST_F(SceneChangeTest, ASecondChangeDuringTheFirstFadeInRestartsTheFadeAndAloneChangesTheScene) {
    StartUpToMain();
    // A failed ASSERT inside a helper only returns from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    // Timeline entries after this point belong to the two requests.
    const double from = StartupTimeline::Entries().back().time + 0.001;

    Controller()->ChangeSceneState(SceneState::Main);
    engine::Engine::RunFor(0.3f, kStep);
    EXPECT_GT(TransitionAlpha(), 0.4f);
    const double second = Now();
    Controller()->ChangeSceneState(SceneState::Game);
    // No frame has run since the second request, so the request itself must reset the alpha.
    EXPECT_EQ(TransitionAlpha(), 0.0f);

    const double closed = RunUntil([] { return !TransitionShown(); }, 3.0f);
    // RunUntil gives -1 on a timeout, so this also keeps a meaningless time out of the subtraction
    // below.
    ASSERT_GT(closed, 0);
    // The 1.5 s cover the fade-in, the load, the wait after it and the fade-out, counted from the
    // second request. If the first fade had simply run on, the form would close about 1.2 s after
    // the second request, outside the tolerance.
    EXPECT_NEAR(closed - second, 1.5, 0.12);
    EXPECT_EQ(State(), SceneState::Game);
    EXPECT_EQ(ActiveScene(), "Game");
    // The first request asked for Main, so a single Game entry shows that it never reached its
    // scene load.
    EXPECT_EQ(Entries(Event::SceneLoaded, from), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(Entries(Event::StateEntered, from), (std::vector<std::string>{"Game"}));
}

TEST_F(SceneChangeTest, ASecondChangeDuringTheFirstOnesWaitAfterItsLoadStillFadesInAndWins) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    // Entries keeps times equal to `from`, so the extra millisecond drops the last start-up entry.
    // It is far shorter than the 0.02 s frame step, so entries of later frames stay in.
    const double from = StartupTimeline::Entries().back().time + 0.001;

    Controller()->ChangeSceneState(SceneState::Game);
    // Waits for the scene rather than for the state, because the state switches only after the
    // wait that follows the load.
    ASSERT_GT(RunUntil([] { return ActiveScene() == "Game"; }, 1.0f), 0);
    engine::Engine::RunFor(0.2f, kStep);  // inside the first request's half-second wait
    const double second = Now();
    Controller()->ChangeSceneState(SceneState::Main);

    const double closed = RunUntil([] { return !TransitionShown(); }, 3.0f);
    ASSERT_GT(closed, 0) << "the second change never ended";
    EXPECT_NEAR(closed - second, 1.5, 0.12);
    EXPECT_EQ(State(), SceneState::Main);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_TRUE(Shown(MainState::MainFormName));
    EXPECT_FALSE(Shown(LauncherGame::GameFormName));
    EXPECT_FALSE(MusicPlays(SoundName::LevelMusic));
    // The first request had already loaded Game when the second one came, so both loads are
    // recorded, unlike in the test above.
    EXPECT_EQ(Entries(Event::SceneLoaded, from), (std::vector<std::string>{"Game", "Main"}));
    // The first request's switch to Game is dropped with its fade-out; Main stays current throughout.
    EXPECT_TRUE(Entries(Event::StateEntered, from).empty());
}

// driverInits serves as a yes or no: 1 means the scene's level driver has started a level and
// holds its form, 0 means it has done neither.
struct LevelCase {
    const char* name;
    LevelType type;
    int driverInits;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class GameStateTest : public SceneChangeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GameStateTest, TheGameStateShowsItsFormsAndLeavingItAfterItsSceneIsGoneStillSwitchesAndFades) {
    const LevelCase& c = GetParam();
    StartUpToMain();
    if (HasFatalFailure()) return;
    // Set before the change, because the level type in force on entering the game decides whether
    // the driver starts a level.
    UserInfo::SetCurLevelType(c.type);
    // Any values other than -1 and 0 would do. They make it visible that leaving the game resets
    // both numbers.
    ADHelper::Instance()->curLevelNum = 7;
    ADHelper::Instance()->launcherLevelNum = 7;

    ChangeTo(SceneState::Game);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(MusicPlays(SoundName::LevelMusic));
    EXPECT_FALSE(Shown(MainState::MainFormName));
    EXPECT_TRUE(Shown(UIManager::TopInfoFormName));
    EXPECT_TRUE(Shown(LauncherGame::GameFormName));
    EXPECT_TRUE(Shown(MainState::SecondFormName));
    // The game scene's level driver starts a basic level with the line-drawing HUD.
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    // The driver must exist for both level types, and only the basic one gives it a level. The
    // assertion protects the dereferences below.
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->levelInstance != nullptr, c.driverInits == 1);
    EXPECT_EQ(driver->gameForm != nullptr, c.driverInits == 1);
    EXPECT_NE(Controller()->mLauncherGame->uiGame, nullptr);

    // Back home: the main scene replaces the game scene (and its driver) before the state switch.
    engine::LogCapture log;
    ChangeTo(SceneState::Main);
    if (HasFatalFailure()) return;
    // Only a basic level has something to clear in the driver. By the time the state is left the
    // driver has gone with its scene, so this message is expected for Basic and must not appear
    // for Rewards.
    EXPECT_EQ(log.Contains(LauncherGame::NoDriverToClearText), c.type == LevelType::Basic);
    EXPECT_EQ(ADHelper::Instance()->curLevelNum, -1);
    EXPECT_EQ(ADHelper::Instance()->launcherLevelNum, 0);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_FALSE(Shown(LauncherGame::GameFormName));
    EXPECT_FALSE(Shown(UIManager::TopInfoFormName));
    EXPECT_TRUE(Shown(MainState::MainFormName));
    EXPECT_TRUE(Shown(MainState::SecondFormName));
    EXPECT_FALSE(MusicPlays(SoundName::LevelMusic));
}

INSTANTIATE_TEST_SUITE_P(Levels, GameStateTest,
                         ::testing::Values(LevelCase{"Basic", LevelType::Basic, 1},
                                           LevelCase{"Rewards", LevelType::Rewards, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneChangeTest, TheMainLaunchersHookRunsOnTheNextMainEntryOnly) {
    int runs = 0;
    // Set before the start-up, so the first entry into Main runs it. The hook is emptied
    // afterwards, which is why the return from Game leaves the count at 1.
    LauncherMain::DelInitCallback = [&runs] { ++runs; };
    StartUpToMain();
    if (HasFatalFailure()) return;
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(LauncherMain::DelInitCallback);
    ChangeTo(SceneState::Game);
    ChangeTo(SceneState::Main);
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneChangeTest, FocusLostStopsTheMusicAndFreezesGameTimeUntilItComesBack) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    ChangeTo(SceneState::Game);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(MusicPlays(SoundName::LevelMusic));

    engine::Engine::SetApplicationFocus(false);
    Frame();
    EXPECT_FALSE(AudioManager::musicSource->isPlaying());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const double gameTime = engine::Time::timeAsDouble();
    // Steps 50 frames of 0.02 s. With a time scale of 0 each adds nothing to the game time, so the
    // comparison below can be exact.
    engine::Engine::RunFor(1.0f, kStep);
    EXPECT_EQ(engine::Time::timeAsDouble(), gameTime);

    engine::Engine::SetApplicationFocus(true);
    Frame();
    EXPECT_TRUE(MusicPlays(SoundName::LevelMusic));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneChangeTest, TheWinEffectIsStoppedAtStartAndPlaysOnRequest) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    engine::ParticleSystem* winFx = Controller()->WinFx.get();
    ASSERT_NE(winFx, nullptr);
    // Being a child of the controller's object, which the start-up keeps in the persistent scene,
    // the effect outlives scene changes.
    EXPECT_EQ(winFx->gameObject()->parent(), Controller()->gameObject());
    EXPECT_FALSE(winFx->isPlaying());
    Controller()->PlayWinFx();
    EXPECT_TRUE(winFx->isPlaying());
}

}  // namespace
