// Journeys through the line-drawing mode: from combat to the level select, a line level won, Home and
// combat again; a line level failed and played again; a rewarded skip; a long scribble.
#include <string>

#include "JourneyFixture.h"
#include "engine/audio/AudioSource.h"
#include "framework/AudioManager.h"
#include "engine/storage/SaveStore.h"
#include "lines/Line.h"
#include <nlohmann/json.hpp>
#include "engine/ui/Button.h"
#include "screens/UIBasicLevelList.h"
#include "screens/UILevelList.h"
#include "screens/LevelListItem.h"

namespace {

using engine::GameObject;

class LineJourneys : public JourneyTest {
protected:
    // The level select, opened from the main screen as --open opens it, and a tap on level `level`.
    void PlayFromTheLevelSelect(int level) {
        auto* select = dynamic_cast<UIBasicLevelList*>(UIManager::GetInstance()->ShowUIForms(LinesConst::LevelListFormName));
        ASSERT_NE(select, nullptr);
        Run(0.3f);
        UILevelList* list = select->mLevelList.get();
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->mItems.size(), static_cast<size_t>(level));
        TapOn(list->mItems[static_cast<size_t>(level - 1)]->gameObject());
        ASSERT_TRUE(RunUntil([] { return InLineLevel(); }, 5.0f)) << "the line level did not start";
        Run(0.3f);
        ASSERT_EQ(LineLevelName(), "Level_" + std::to_string(level));
    }
    static bool WinScreenUp() { return Shown(LinesConst::WinFormName); }
    // Objects under the level driver's object that are not the current level's copy.
    static int StrayObjectsUnderTheDriver() {
        BasicLevelLogic* d = BasicLevelLogic::Instance();
        if (!d) return -1;
        int n = 0;
        for (size_t i = 0; i < d->gameObject()->childCount(); ++i) {
            const GameObject* child = d->gameObject()->GetChild(i);
            if (!child->IsDestroying() && child != d->levelInstance.get()) ++n;
        }
        return n;
    }
    static engine::AudioSource* Music() { return AudioManager::musicSource.get(); }
};

// Faults guarded: 4 (level 3's bombs go with it after Next), 6 (the combat level is the combat mode's
// own), 7 (one success per line level won; no combat start on a main-scene load), 9 (a focus loss and
// regain on the main screen plays no music that was not playing), 10 (+1 coin keeps the win screen's
// native ad).
TEST_F(LineJourneys, CombatToTheLevelSelectALineLevelWonHomeAndCombatAgain) {
    StartReturning(4);
    EXPECT_EQ(TextOf(CommonConst::UIMainForm, "Txt_Level"), "Level 4");
    EXPECT_EQ(mBackEnd->Count("LevelStart"), 0) << "the main scene's load started a combat level";
    const auto mainObjects = SceneObjectNames();

    PlayFromTheLevelSelect(3);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(mBackEnd->Count("LevelStart"), 1) << "one start: the line level's";
    mBackEnd->nativeReady = true;
    Stroke(Solution(3));
    ASSERT_TRUE(RunUntil([] { return WinScreenUp(); }, 15.0f)) << "level 3 was not won";
    Run(0.5f);
    ASSERT_EQ(mBackEnd->Count("ShowNativeAd"), 1) << "the win screen shows its native ad";
    EXPECT_GT(SceneObjectsNamed("BombTemplate(Clone)") + SceneObjectsNamed("BombTemplate"), 0);

    // +1 coin: the coin bar counts it and leaves the win screen's ad alone.
    const size_t beforeCoin = mBackEnd->calls.size();
    const int coins = UserInfo::Key();
    TapOn(LinesConst::WinFormName, "Btn_Coin");
    Run(1.5f);
    EXPECT_EQ(UserInfo::Key(), coins + 1);
    EXPECT_EQ(mBackEnd->Count("RemoveNativeAd", beforeCoin), 0) << "the coin bar removed the win screen's ad";

    // Next: level 4, and nothing of level 3 is left.
    ASSERT_TRUE(RunUntil([] { return Child(LinesConst::WinFormName, "Btn_Next")->activeInHierarchy() ||
                                      Child(LinesConst::WinFormName, "Btn_NextTimed")->activeInHierarchy(); }, 5.0f));
    GameObject* next = Child(LinesConst::WinFormName, "Btn_Next");
    TapOn(next->activeInHierarchy() ? next : Child(LinesConst::WinFormName, "Btn_NextTimed"));
    ASSERT_TRUE(RunUntil([] { return !WinScreenUp() && LineLevelName() == "Level_4"; }, 5.0f));
    Run(0.5f);
    EXPECT_EQ(StrayObjectsUnderTheDriver(), 0) << "level 3 left objects beside level 4";
    EXPECT_EQ(SceneObjectsNamed("BombTemplate(Clone)"), 0) << "a bomb of level 3 outlived it";
    EXPECT_EQ(mBackEnd->Count("LevelEnd 3 0"), 1) << "one success for level 3";
    EXPECT_EQ(mBackEnd->Count("LevelEnd 3"), 1);
    EXPECT_EQ(mBackEnd->Count("LevelStart 4"), 1);
    const auto level4Objects = SceneObjectNames();
    TapOn(CommonConst::UIGameForm, "Btn_Replay");
    ASSERT_TRUE(RunUntil([] { return LineLevelName() == "Level_4"; }, 5.0f));
    Run(0.5f);
    EXPECT_EQ(Difference(level4Objects, SceneObjectNames()), "") << "a retry left objects of the first try";

    // Home: the combat mode is where it was, and its level is not started by the load.
    const size_t beforeHome = mBackEnd->calls.size();
    TapOn(CommonConst::UIGameForm, "Btn_Back");
    ASSERT_TRUE(RunUntil([] { return AtMainHud(); }, 10.0f));
    Run(0.8f);
    EXPECT_EQ(TextOf(CommonConst::UIMainForm, "Txt_Level"), "Level 4") << "the line mode moved the combat level";
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 4);
    EXPECT_EQ(Difference(mainObjects, SceneObjectNames()), "") << "the line mode left objects in the main scene";
    EXPECT_EQ(mBackEnd->Count("LevelStart", beforeHome), 0);

    // The main screen has no music: a focus loss and regain plays none.
    ASSERT_TRUE(mBackEnd->focusListener);
    ASSERT_NE(Music(), nullptr);
    EXPECT_FALSE(Music()->isPlaying());
    mBackEnd->focusListener(false);
    Run(0.2f);
    mBackEnd->focusListener(true);
    Run(0.2f);
    EXPECT_FALSE(Music()->isPlaying()) << "the resume started the line level's music";

    TapOn(CommonConst::UIMainForm, "Btn_Start");
    ASSERT_TRUE(RunUntil([] { return CombatStarted(); }, 3.0f));
    EXPECT_EQ(mBackEnd->Count("LevelStart 4", beforeHome), 1);

    // The next run reads both modes' levels back from the save.
    NewRun();
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Combat);
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 4);
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Lines);
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 4);
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Combat);
}

// Faults guarded: 4 (a replay after a fail starts from a fresh copy) and 7 (a fail and a rewarded skip
// each end their level once, neither as a success).
TEST_F(LineJourneys, ALineLevelFailedPlaysAgainAndARewardedSkipIsNoSuccess) {
    StartReturning(4);  // four levels reached: the line mode offers its skip
    PlayFromTheLevelSelect(1);
    ASSERT_FALSE(HasFatalFailure());
    const auto fresh = SceneObjectNames();
    Stroke({{-4.8f, 1.0f}, {-3.2f, 1.0f}});  // a line that does not solve level 1
    ASSERT_TRUE(RunUntil([] { return LinesDrawer::Instance() && LinesDrawer::Instance()->isCanDraw; }, 20.0f))
        << "the failed level was not played again";
    Run(0.5f);
    EXPECT_EQ(LineLevelName(), "Level_1");
    EXPECT_EQ(Difference(fresh, SceneObjectNames()), "") << "the failed try left objects behind";
    EXPECT_EQ(mBackEnd->Count("LevelEnd 1 1"), 1) << "the fail is reported once";
    EXPECT_EQ(mBackEnd->Count("LevelStart 1"), 2);

    mBackEnd->watchRewards = true;
    TapOn(CommonConst::UIGameForm, "Btn_Skip");
    ASSERT_TRUE(RunUntil([] { return LineLevelName() == "Level_2"; }, 5.0f));
    EXPECT_EQ(mBackEnd->Count("LevelEnd 1 0"), 0) << "a skip is not a success";
    EXPECT_EQ(mBackEnd->Count("LevelEnd 1 1"), 2) << "the skipped try ends once, unwon";
    EXPECT_EQ(mBackEnd->Count("LevelStart 2"), 1);
}

// Fault guarded: 5 (a stroke stops at its length limit and scribbling does not keep adding to it).
TEST_F(LineJourneys, AThirtySecondScribbleStopsGrowingAtTheLengthLimit) {
    StartReturning(1);
    PlayFromTheLevelSelect(1);
    ASSERT_FALSE(HasFatalFailure());
    LinesDrawer* drawer = LinesDrawer::Instance();
    ASSERT_GT(drawer->MaxLength, 0);
    // Back and forth across the empty sky for 30 s with the finger down.
    const engine::Vector3 a = ToScreen({-4.0f, 4.0f}), b = ToScreen({-1.0f, 4.0f});
    engine::InputFeed::PointerDown(a.x, a.y);
    Frame();
    Line* line = nullptr;
    size_t pointsAt10s = 0;
    const int frames = static_cast<int>(30.0f / kStep);
    for (int f = 0; f < frames; ++f) {
        const float t = 0.5f + 0.5f * std::sin(static_cast<float>(f) * 0.15f);
        engine::InputFeed::PointerMove(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + 20.0f * std::cos(static_cast<float>(f) * 0.05f));
        Frame();
        if (!line && drawer->currentLine) line = drawer->currentLine.get();
        if (f == static_cast<int>(10.0f / kStep)) pointsAt10s = line ? line->points.size() : 0;
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points.size(), pointsAt10s) << "the stroke kept growing past its limit";
    EXPECT_LE(line->Length(), drawer->MaxLength + 2 * drawer->linePointsMinDistance + 0.01f);
    EXPECT_GT(line->Length(), drawer->MaxLength);
    engine::InputFeed::PointerUp(b.x, b.y);
    Frame();
    EXPECT_EQ(drawer->FirstLine(), nullptr) << "a stroke past the limit is refused";
    // Drawing goes on: the solving line still wins.
    Stroke(Solution(1));
    ASSERT_TRUE(RunUntil([] { return WinScreenUp(); }, 15.0f));
}

}  // namespace

namespace {

// Fault guarded: 6 (a record of the older form, one level for both modes, loads for both).
TEST_F(LineJourneys, ARecordOfTheOlderFormGivesBothModesItsLevel) {
    using Record = StorageBase<UserData>;
    Record::Instance()->LevelTypeInfoDic[LevelType::Basic] = LevelInfo(3, 3, LevelType::Basic);
    Record::Save();
    nlohmann::json stored;
    engine::SaveStore::UseJson(Record::RecordKey(), engine::SaveStore::kDefaultFile,
                               [&](const nlohmann::json& value) { stored = value; });
    ASSERT_TRUE(stored.is_object());
    stored.erase("LinesCurSelectLv");
    engine::SaveStore::SaveJson(Record::RecordKey(), stored);
    NewRun();

    StartReturning();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(TextOf(CommonConst::UIMainForm, "Txt_Level"), "Level 3");
    auto* select = dynamic_cast<UIBasicLevelList*>(UIManager::GetInstance()->ShowUIForms(LinesConst::LevelListFormName));
    ASSERT_NE(select, nullptr);
    Run(0.3f);
    UILevelList* list = select->mLevelList.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->mItems[2]->State(), LevelState::Current) << "the line mode starts at the stored level";
    TapOn(list->mItems[1]->gameObject());
    ASSERT_TRUE(RunUntil([] { return InLineLevel(); }, 5.0f));
    EXPECT_EQ(LineLevelName(), "Level_2");
    TapOn(CommonConst::UIGameForm, "Btn_Back");
    ASSERT_TRUE(RunUntil([] { return AtMainHud(); }, 10.0f));
    Run(0.8f);
    EXPECT_EQ(TextOf(CommonConst::UIMainForm, "Txt_Level"), "Level 3") << "the line level moved the combat level";
}

}  // namespace
