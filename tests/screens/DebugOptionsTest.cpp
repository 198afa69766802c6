// The debug console's game page: level jump, user-source switch and account deletion, driven through the
// console as a tester would.
#ifdef GAME_DEBUG_OPTIONS
#include <gtest/gtest.h>

#include <any>

#include "data/UserInfo.h"
#include "engine/debug/DebugConsole.h"
#include "flow/DebugOptions.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/UITip.h"
#include "sdk/SDKUtilityTool.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using engine::DebugConsole;

class DebugOptionsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        SDKUtilityTool::ResetState();
        DebugOptions::Register();
    }
    void TearDown() override {
        SDKUtilityTool::ResetState();
        EventUtil::Clear();
        ScreensTest::TearDown();
    }
    static constexpr std::string_view Page = DebugOptions::PageName;
};

// The jump that reaches the combat map is in the combat tests; here the screens have no combat map.
TEST_F(DebugOptionsTest, LevelJumpRefusesZeroAndBelow) {
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(4, 6, LevelType::Basic));
    EXPECT_EQ(DebugConsole::FindOption(Page, DebugOptions::LevelJumpName)->IntValue(), 4);
    {
        engine::LogCapture log;
        EXPECT_TRUE(DebugConsole::SetInt(Page, DebugOptions::LevelJumpName, 0));
        EXPECT_TRUE(DebugConsole::SetInt(Page, DebugOptions::LevelJumpName, -3));
        EXPECT_FALSE(log.Contains("no combat level driver", engine::LogLevel::Error));  // not even tried
    }
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(4, 6, LevelType::Basic));

    // Without a combat level driver a jump is logged and dropped.
    engine::LogCapture log;
    EXPECT_TRUE(DebugConsole::SetInt(Page, DebugOptions::LevelJumpName, 3));
    EXPECT_TRUE(log.Contains("no combat level driver", engine::LogLevel::Error));
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(4, 6, LevelType::Basic));
}

TEST_F(DebugOptionsTest, UserSourceStoresTheFlagAndOnlyTurningOnRaisesTheRefresh) {
    int refreshes = 0;
    EventUtil::AddListener(UIEventID::ChangeOutcoin, [&refreshes](const std::any&) { ++refreshes; });
    EXPECT_TRUE(DebugConsole::SetSwitch(Page, DebugOptions::UserSourceName, false));
    EXPECT_FALSE(SDKUtilityTool::mUserSourceActive);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(DebugConsole::SetSwitch(Page, DebugOptions::UserSourceName, true));
    EXPECT_TRUE(SDKUtilityTool::mUserSourceActive);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(DebugOptionsTest, DeletingWithoutALoginShowsTheFailure) {
    UI();
    EXPECT_TRUE(DebugConsole::Invoke(Page, DebugOptions::DeleteUserName));
    Step();
    auto* tip = dynamic_cast<UITip*>(UI()->FindLoaded(UIManager::TipFormName));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(UITip::TextOf(tip->ParamData), DebugOptions::DeleteFailedText);
}

}  // namespace
#endif
