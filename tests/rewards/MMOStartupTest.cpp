// The module's start-up road as the SDK facade drives it: switches off/on, Init with the game's
// init-over callback, the loading screen's fill, the network wait and StartGame's finish.
#include <charconv>
#include <string>

#include "RewardsTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOModule.h"
#include "rewards/MMOUILoading.h"
#include "rewards/MMOUIFirstFill.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUINames.h"

namespace {

constexpr float kStep = 0.02f;

class MMOStartupTest : public RewardsTest {
protected:
    // What the facade does once the SDK has answered: module off, keep-loading on, then Init with the
    // game's continuation. With `startGame` the continuation also calls StartGame without a callback.
    MMOModule* StartUp(bool startGame = false) {
        MMOModule* module = MMOModule::Instance();
        module->EnableMMO(false, true);
        engine::Ref<MMOModule> ref(module);
        module->Init(&mAgent, [this, ref, startGame] {
            ++mInitOverCount;
            if (startGame && ref) ref->StartGame(nullptr);
        });
        return module;
    }

    MMOUILoading* Loading() { return MMOModule::Instance()->UIMgr()->GetUI<MMOUILoading>(); }
    engine::GameObject* Part(const char* path) { return Loading()->gameObject()->FindChild(path); }
    float Fill() { return Part("ImgProgressBg/ImgProgress")->GetComponent<engine::Image>()->fillAmount(); }
    std::string Percentage() { return Part("TxtProgress")->GetComponent<engine::Text>()->text(); }
    engine::GameObject* Sign() { return Part("GobFirstSign"); }

    // Marks the first launch as done in the saved record, then starts a new run.
    void CompleteFirstLaunch() {
        MMOUserData::Instance()->FinishLoading();
        Restart();
    }

    RecordingAgent mAgent;
    int mInitOverCount = 0;
};

int PercentNumber(const std::string& text) {
    int value = -1;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct FillCase {
    bool firstLaunch;
    float duration;
};

class MMOStartupFillTest : public MMOStartupTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(MMOStartupFillTest, FillsToTargetOverItsDurationThenReportsInitOverOnce) {
    const FillCase c = GetParam();
    if (!c.firstLaunch) CompleteFirstLaunch();
    StartUp();

    EXPECT_TRUE(Loading()->IsOpened());
    EXPECT_EQ(Sign()->activeSelf(), c.firstLaunch);

    engine::Engine::RunFor(c.duration / 2, kStep);
    EXPECT_EQ(mInitOverCount, 0);
    EXPECT_LT(Fill(), MMOUILoading::MinTarget);

    engine::Engine::RunFor(c.duration / 2 + 0.1f, kStep);
    EXPECT_EQ(mInitOverCount, 1);
    EXPECT_GE(Fill(), MMOUILoading::MinTarget);
    EXPECT_LE(Fill(), MMOUILoading::MaxTarget);
    EXPECT_EQ(Percentage(), MMOUILoading::FormatProgress(Fill()));
    EXPECT_GE(PercentNumber(Percentage()), 93);
    EXPECT_LE(PercentNumber(Percentage()), 97);

    // The screen waits for StartGame; neither time nor focus changes report again.
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    engine::Engine::RunFor(1.0f, kStep);
    EXPECT_EQ(mInitOverCount, 1);
    EXPECT_TRUE(Loading()->IsOpened());
}

INSTANTIATE_TEST_SUITE_P(Launches, MMOStartupFillTest,
                         ::testing::Values(FillCase{true, MMOUILoading::FirstFillDuration},
                                           FillCase{false, MMOUILoading::FillDuration}),
                         [](const auto& info) { return info.param.firstLaunch ? "First" : "Later"; });

TEST_F(MMOStartupTest, WithoutNetworkShowsTheMessageAndReportsOnceAtTheNextFocusGain) {
    CompleteFirstLaunch();
    mPlatform->SetReachability(engine::NetworkReachability::NotReachable);
    StartUp();

    engine::Engine::RunFor(MMOUILoading::FillDuration + 0.1f, kStep);
    EXPECT_EQ(mInitOverCount, 0);
    EXPECT_TRUE(Loading()->IsWaitingNetwork());
    EXPECT_TRUE(Sign()->activeSelf());
    EXPECT_EQ(Sign()->GetComponent<engine::Text>()->text(), MMOUILoading::NoNetworkText);

    engine::Engine::RunFor(5.0f, kStep);
    engine::Engine::SetApplicationFocus(false);
    EXPECT_EQ(mInitOverCount, 0);

    // The wait ends at the focus gain; the network itself is not asked again.
    engine::Engine::SetApplicationFocus(true);
    EXPECT_EQ(mInitOverCount, 1);
    EXPECT_FALSE(Sign()->activeSelf());
    EXPECT_FALSE(Loading()->IsWaitingNetwork());

    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationFocus(true);
    engine::Engine::RunFor(1.0f, kStep);
    EXPECT_EQ(mInitOverCount, 1);
}

TEST_F(MMOStartupTest, StartGameCompletesTheBarClosesTheScreenAndSavesTheFirstLoadFlag) {
    MMOModule* module = StartUp(true);
    MMOUIManager* manager = module->UIMgr();
    ASSERT_NE(manager, nullptr);

    // Only the loading screen is open while the start-up runs.
    ASSERT_EQ(manager->Stack().size(), 1u);
    EXPECT_EQ(manager->Stack().front(), Loading());
    for (MMOUIBase* form : module->gameObject()->GetComponentsInChildren<MMOUIBase>(true))
        EXPECT_EQ(form->IsOpened(), form == Loading()) << form->name();

    engine::Engine::RunFor(MMOUILoading::FirstFillDuration + 0.1f, kStep);
    EXPECT_EQ(mInitOverCount, 1);
    EXPECT_TRUE(MMOUserData::Instance()->HasFirstLoaded());
    engine::Engine::RunFor(MMOUILoading::FinishDuration / 2, kStep);
    EXPECT_TRUE(Loading()->IsOpened());
    EXPECT_GT(Fill(), MMOUILoading::MinTarget);

    engine::Engine::RunFor(MMOUILoading::FinishDuration / 2 + 0.1f, kStep);
    EXPECT_FALSE(Loading()->IsOpened());
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Percentage(), "100%");
    EXPECT_TRUE(manager->Stack().empty());
    EXPECT_EQ(mInitOverCount, 1);

    // No request and no other part of the module: the agent was never asked anything and the module's
    // object is the only one kept across scene loads.
    EXPECT_TRUE(mAgent.calls.empty());
    const auto roots = engine::SceneManager::PersistentScene()->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots.front(), module->gameObject());

    // The flag is in the save file: the next launch shows no first-launch sign and fills in 1 s.
    Restart();
    StartUp();
    EXPECT_FALSE(Sign()->activeSelf());
    engine::Engine::RunFor(MMOUILoading::FillDuration + 0.1f, kStep);
    EXPECT_EQ(mInitOverCount, 2);
}

TEST_F(MMOStartupTest, StartGameDuringTheFirstFillCutsItShortWithoutInitOver) {
    MMOModule* module = StartUp();
    engine::Engine::RunFor(2.0f, kStep);
    int loadOver = 0;
    module->StartGame([&loadOver] { ++loadOver; });
    engine::Engine::RunFor(MMOUILoading::FinishDuration + 0.1f, kStep);
    EXPECT_EQ(loadOver, 1);
    EXPECT_FALSE(Loading()->IsOpened());
    engine::Engine::RunFor(MMOUILoading::FirstFillDuration, kStep);
    EXPECT_EQ(mInitOverCount, 0);
}

TEST_F(MMOStartupTest, StartGameAtALaterLevelEntryRunsItsCallbackAtOnceAndSavesTheFlagAgain) {
    MMOModule* module = StartUp(true);
    engine::Engine::RunFor(MMOUILoading::FirstFillDuration + MMOUILoading::FinishDuration + 0.2f, kStep);
    ASSERT_FALSE(Loading()->IsOpened());
    const int64_t version = MMOUserData::Instance()->DataVersion();

    int startOver = 0;
    module->StartGame([&startOver] { ++startOver; });
    EXPECT_EQ(startOver, 1);
    EXPECT_EQ(MMOUserData::Instance()->DataVersion(), version + 1);
    EXPECT_FALSE(Loading()->IsOpened());
}

// The forms of a module that is off are never built; once the module is switched on after its creation,
// the first form asked for brings every form, in the template's order, as inactive children of the
// manager's object named as in the template.
TEST_F(MMOStartupTest, TheOffStartBuildsOnlyTheLoadingFormAndTheRestComeOnFirstNeed) {
    MMOModule* module = StartUp(true);
    engine::Engine::RunFor(MMOUILoading::FirstFillDuration + MMOUILoading::FinishDuration + 0.2f, kStep);
    ASSERT_FALSE(Loading()->IsOpened());
    auto forms = [module] { return module->gameObject()->GetComponentsInChildren<MMOUIBase>(true); };
    ASSERT_EQ(forms().size(), 1u);
    EXPECT_EQ(forms().front(), Loading());

    module->EnableMMO(true, true);
    MMOUIManager* manager = module->UIMgr();
    MMOUIBase* main = manager->GetUIByName(MMOUINames::UIMain);
    ASSERT_NE(main, nullptr);
    EXPECT_NE(manager->GetUI<MMOUIFirstFill>(), nullptr);
    const std::vector<std::string> expected = {
        "MMOUILoading",      "MMOUIFirstFill",    "MMOUIGuide",          "MMOUITop",
        "MMOUIMain",         "MMOUIBonusGeneral", "MMOUIBonusInstall",   "MMOUIBubble",
        "MMOUIHelp",         "MMOUIRedeemDone",   "MMOUINewTask",        "MMOUIFill",
        "MMOUITip",          "MMOUIWaiting",      "MMOUINoConnection",   "MMOUIDailyClaim",
        "MMOUISkinPiece",    "MMOUIInviteVerify", "MMOUIInviteCode",     "MMOUIInviteProgress",
        "MMOUIInviteHelp"};
    std::vector<std::string> names;
    for (MMOUIBase* form : forms()) {
        names.push_back(form->gameObject()->name());
        EXPECT_EQ(form->gameObject()->parent(), manager->gameObject()) << form->name();
        EXPECT_FALSE(form->gameObject()->activeSelf()) << form->name();
    }
    EXPECT_EQ(names, expected);

    // A form of the second template works like one of the first: it opens and closes through the manager.
    EXPECT_EQ(manager->OpenUIByName(MMOUINames::UITip), manager->GetUIByName(MMOUINames::UITip));
    EXPECT_TRUE(manager->GetUIByName(MMOUINames::UITip)->gameObject()->activeInHierarchy());
    manager->CloseUIByName(MMOUINames::UITip);
    EXPECT_FALSE(manager->GetUIByName(MMOUINames::UITip)->gameObject()->activeSelf());
}

}  // namespace
