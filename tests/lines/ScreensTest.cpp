// The level select opens the chosen level and refuses locked ones and empty page grids; the win screen's
// delayed native ad is not shown for a screen closed before the delay ran out; the hint box saves only a
// captured line; a level figure without a skin model logs and the level plays on.
#include <gtest/gtest.h>

#include "LinesFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "lines/HelpPlayer.h"
#include "lines/LevelTipManager.h"
#include "lines/LinesConst.h"
#include "screens/LevelListItem.h"
#include "screens/UIBasicLevelList.h"
#include "screens/UILevelList.h"
#include "screens/UIScrollSnap.h"
#include "screens/UIWin_Native.h"

namespace {

// The cast gives null when the form did not open or is of another class, so the tests check the
// result before they read the list through it.
UIBasicLevelList* OpenLevelSelect() {
    return dynamic_cast<UIBasicLevelList*>(UIManager::GetInstance()->ShowUIForms(LinesConst::LevelListFormName));
}

TEST_F(LinesTest, TheLevelSelectShowsTheStatesAndOpensTheChosenLevel) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Lines);
    // The record 3/3 (current level 3, highest level 3) decides every state below: cell index i
    // stands for level i + 1, so indexes 0 and 1 are finished, index 2 is current, and indexes 3
    // and 4 are locked.
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(3, 3, LevelType::Basic));
    UIBasicLevelList* form = OpenLevelSelect();
    ASSERT_NE(form, nullptr);
    UILevelList* list = form->mLevelList.get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->mItems.size(), 5u);
    const LevelState want[] = {LevelState::Finished, LevelState::Finished, LevelState::Current,
                               LevelState::UnFinished, LevelState::UnFinished};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(list->mItems[i]->State(), want[i]) << i;
    EXPECT_EQ(list->mItems[0]->gameObject()->name(), "Level_1_Finished");

    // A locked cell changes nothing; a finished one starts that level.
    list->mItems[3]->ButtonOf()->onClick.Invoke();
    // Half a second gives a scene change that was wrongly started time to show; checked at once,
    // the state could still read Main.
    Run(0.5f);
    EXPECT_EQ(State(), SceneState::Main);
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 3);
    list->mItems[1]->ButtonOf()->onClick.Invoke();
    // The driver is looked up only once the game scene has settled, because the level is loaded as
    // part of that change.
    ASSERT_TRUE(RunUntil([] { return Settled(SceneState::Game); }, 4.0f));
    Run(0.1f);
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->curLvID, 2);
    ASSERT_TRUE(driver->levelInstance);
    EXPECT_EQ(driver->levelInstance->name(), "Level_2");
    // Choosing level 2 with the record at 3/3 moves the current level back to 2 but leaves the
    // highest at 3.
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(2, 3, LevelType::Basic));
}

TEST_F(LinesTest, ReopeningTheLevelSelectReusesItsCellsWithOneClickListenerEach) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    UIBasicLevelList* form = OpenLevelSelect();
    ASSERT_NE(form, nullptr);
    UILevelList* list = form->mLevelList.get();
    const LevelListItem* first = list->mItems[0].get();
    form->CloseUIForm();
    Frame();
    // The list pointer still comes from the first opening, so the checks below also rely on the
    // manager handing back the same form.
    form = OpenLevelSelect();
    ASSERT_EQ(list->mItems.size(), 5u);
    EXPECT_EQ(list->mItems[0].get(), first);
    EXPECT_EQ(list->mScrollSnap->PageCount(), 1);
    // An opening that added its listener again without removing the old one would give 2 here, and
    // one click would then choose the level twice.
    EXPECT_EQ(list->mItems[0]->ButtonOf()->onClick.listeners.Count(), 1u);
}

TEST_F(LinesTest, APageGridOfZeroRowsOrColumnsIsRefused) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    UIBasicLevelList* form = OpenLevelSelect();
    ASSERT_NE(form, nullptr);
    UILevelList* list = form->mLevelList.get();
    // Each pair has one zero, so rows and columns are tested separately. The log capture is made
    // anew in each pass, so the first refusal's message cannot satisfy the second check.
    for (auto [rows, columns] : {std::pair{0, 3}, std::pair{2, 0}}) {
        list->FixedRowsCount = rows;
        list->FixedColumnsCount = columns;
        engine::LogCapture log;
        EXPECT_FALSE(list->RefreshLevelList());
        EXPECT_TRUE(log.Contains(UILevelList::BadGridText, engine::LogLevel::Error));
        EXPECT_TRUE(list->mItems.empty());
    }
}

TEST_F(LinesTest, TheWinScreensDelayedNativeAdIsNotShownOnceTheScreenClosed) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    auto* win = dynamic_cast<UIWin_Native*>(UIManager::GetInstance()->ShowUIForms(LinesConst::WinFormName, std::any(true)));
    ASSERT_NE(win, nullptr);
    win->CloseUIForm();
    // The second half waits the same 0.3 s and does see a request, which proves this wait outlasts
    // the delay and the 0 is not just read too early.
    Run(0.3f);
    EXPECT_EQ(win->nativeRequests, 0);
    UIManager::GetInstance()->ShowUIForms(LinesConst::WinFormName, std::any(true));
    Run(0.3f);
    EXPECT_EQ(win->nativeRequests, 1);
    EXPECT_EQ(win->mRewardBase, 1000);  // the reward module's level reward with no diamond task pending
}

TEST_F(LinesTest, TheHintBoxSavesOnlyACapturedLine) {
    EnterLevel(1);
    if (HasFatalFailure()) return;
    LevelTipManager* tips = LevelTipManager::Instance();
    ASSERT_NE(tips, nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(tips->OnSaveClick());
    // The captured line is filled in by hand: two points under the name Level_1, which the save
    // must make readable again as a path of size 2.
    tips->capturedTip = {"Level_1", {{0, 0, 0}, {1, 0, 0}}};
    EXPECT_TRUE(tips->OnSaveClick());
    EXPECT_EQ(tips->GetLvTipPath("Level_1").size(), 2u);
}

TEST_F(LinesTest, ALevelFigureWithoutASkinModelLogsAndTheLevelPlaysOn) {
    StartUpToMain();
    if (HasFatalFailure()) return;
    // The skin id and the log capture are both in place before the scene change, since the missing
    // model is expected to be reported while the level loads.
    UserInfo::SetCurSkinID(77);
    engine::LogCapture log;
    UserInfo::SetCurLevelType(LevelType::Basic);
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(1, 6, LevelType::Basic));
    Controller()->ChangeSceneState(SceneState::Game);
    ASSERT_TRUE(RunUntil([] { return Settled(SceneState::Game); }, 4.0f));
    EXPECT_TRUE(log.Contains(HelpPlayer::NoSkinText, engine::LogLevel::Error));
    Stroke({{-2.2f, -2.4f}, {2.2f, -2.4f}});
    ASSERT_TRUE(RunToVerdict());
    EXPECT_EQ(mWins, 1);
}

}  // namespace
