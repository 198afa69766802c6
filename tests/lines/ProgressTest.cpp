// The level driver's progress rules and its safe handling of bad numbers and missing data: the wrap
// above level 5, the cap of 6 that never lowers a higher stored value, refused jumps to level 0 or
// below, and level ids without a table row or template.
#include <gtest/gtest.h>

#include <ostream>

#include "LinesFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "lines/LinesConst.h"
#include "screens/UIWin_Native.h"

namespace {

struct AdvanceCase {
    int cur, max, next;
    int wantCur, wantMax;
};
void PrintTo(const AdvanceCase& c, std::ostream* os) {
    *os << c.cur << "/" << c.max << " -> " << c.next;
}

class AdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceTest, WrapsAboveFiveAndRaisesTheHighestLevelToAtMostSix) {
    const AdvanceCase& c = GetParam();
    const LevelInfo out = BasicLevelLogic::Advanced(LevelInfo(c.cur, c.max, LevelType::Basic), c.next);
    EXPECT_EQ(out.CurSelectLv, c.wantCur);
    EXPECT_EQ(out.MaxPlayerLv, c.wantMax);
}

INSTANTIATE_TEST_SUITE_P(Records, AdvanceTest,
                         ::testing::Values(AdvanceCase{5, 5, 6, 1, 6},    // winning level 5
                                           AdvanceCase{2, 6, 3, 3, 6},    // winning level 2 late
                                           AdvanceCase{1, 1, 2, 2, 2},    // first win
                                           AdvanceCase{5, 6, 6, 1, 6},    // skip on level 5
                                           AdvanceCase{3, 4, 3, 3, 4},    // win screen's next: unchanged
                                           AdvanceCase{12, 12, 13, 1, 12},  // combat progress is kept
                                           AdvanceCase{2, 9, 3, 3, 9}));

TEST_F(LinesTest, WinningLevelFiveWrapsToLevelOneAndTheNextButtonLoadsIt) {
    EnterLevel(5, 5);
    if (HasFatalFailure()) return;
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    driver->OnGameWin();
    ASSERT_TRUE(RunUntil([] { return Shown(LinesConst::WinFormName); }, 2.0f));
    LevelInfo info = UserInfo::GetLevelInfoByType(LevelType::Basic);
    EXPECT_EQ(info.CurSelectLv, 1);
    EXPECT_EQ(info.MaxPlayerLv, 6);
    EXPECT_EQ(driver->curLvID, 1);
    // The win screen's next button grants its reward, and after the interstitial the driver loads the
    // advanced level in the same scene.
    auto* win = dynamic_cast<UIWin_Native*>(UIManager::GetInstance()->FindLoaded(LinesConst::WinFormName));
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->mBtnNext);
    const int coins = UserInfo::Key();
    win->mBtnNext->onClick.Invoke();
    Run(0.2f);
    EXPECT_EQ(UserInfo::Key(), coins + win->mRewardBase);
    EXPECT_FALSE(Shown(LinesConst::WinFormName));
    ASSERT_TRUE(driver->levelInstance);
    EXPECT_EQ(driver->levelInstance->name(), "Level_1");
}

TEST_F(LinesTest, AJumpToLevelZeroOrBelowIsRefusedAndNothingIsStored) {
    EnterLevel(3, 4);
    if (HasFatalFailure()) return;
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    const engine::GameObject* before = driver->levelInstance.get();
    for (int lv : {0, -3}) {
        engine::LogCapture log;
        driver->Skip2Lv(lv);
        EXPECT_TRUE(log.Contains(BasicLevelLogic::BadJumpText, engine::LogLevel::Error));
    }
    Frame();
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(3, 4, LevelType::Basic));
    EXPECT_EQ(driver->levelInstance.get(), before);
    // A jump above 5 wraps to level 1.
    driver->Skip2Lv(6);
    Frame();
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(1, 6, LevelType::Basic));
    EXPECT_EQ(driver->levelInstance->name(), "Level_1");
}

TEST_F(LinesTest, ALevelIdWithoutARowOrTemplateLeavesNoLevelAndNothingCrashes) {
    EnterLevel(1);
    if (HasFatalFailure()) return;
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    engine::LogCapture log;
    driver->curLvID = 999;  // no row
    driver->LoadLv();
    Frame();
    EXPECT_TRUE(log.Contains(BasicLevelLogic::NoRowText, engine::LogLevel::Error));
    EXPECT_FALSE(driver->levelInstance);
    driver->ShowLvTip();  // no level: nothing
    driver->curLvID = 6;  // a row, but no template
    driver->LoadLv();
    Frame();
    EXPECT_TRUE(log.Contains(BasicLevelLogic::NoTemplateText, engine::LogLevel::Error));
    EXPECT_FALSE(driver->levelInstance);
    Run(1.0f);
    driver->Skip2Lv(2);
    Frame();
    ASSERT_TRUE(driver->levelInstance);
    EXPECT_EQ(driver->levelInstance->name(), "Level_2");
}

}  // namespace
