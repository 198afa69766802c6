// The debug console's view in a development build, operated as a tester does: F1 shows it over the
// combat game, and taps on its controls jump to a level, switch the user source and delete the account.
#ifdef GAME_DEBUG_OPTIONS
#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "engine/debug/DebugConsole.h"
#include "engine/frontend/DebugConsoleView.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "flow/DebugOptions.h"
#include "framework/UIManager.h"
#include "sdk/SDKUtilityTool.h"
#include "support/PointerInput.h"

namespace {

class DebugConsoleViewTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        engine::Screen::SetSize(540, 960);
        SDKUtilityTool::mUserSourceActive = false;
    }
    void TearDown() override {
        engine::DebugConsole::Hide();
        SDKUtilityTool::mUserSourceActive = false;
        CombatTest::TearDown();
    }
    static void PressKey(engine::KeyCode key) {
        engine::InputFeed::KeyDown(key);
        Frame();
        engine::InputFeed::KeyUp(key);
        Frame();
    }
    static engine::GameObject* Control(std::string_view option, std::string_view control) {
        engine::GameObject* row = engine::DebugConsoleView::OptionRow(DebugOptions::PageName, option);
        engine::Transform* t = row ? row->transform()->Find(control) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static void TapOn(const engine::GameObject* node) {
        test::TapOn(node, [] { Frame(); });
    }
    static bool TipShown() {
        BaseUIForm* tip = UIManager::GetInstance()->FindLoaded(UIManager::TipFormName);
        return tip && tip->gameObject()->activeInHierarchy();
    }
};

TEST_F(DebugConsoleViewTest, F1ShowsThePageAndItsControlsDriveTheGame) {
    engine::DebugConsoleView::Install();
    StartGameAt(2);
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::DebugConsoleView::Canvas(), nullptr);
    PressKey(engine::KeyCode::F1);
    ASSERT_TRUE(engine::DebugConsole::IsVisible());
    ASSERT_NE(engine::DebugConsoleView::Canvas(), nullptr);

    // The level jump: replace the field's value by 7 and press Set; the combat map stores 7 and reloads.
    engine::Ref<MapManager> old = Map();
    TapOn(Control(DebugOptions::LevelJumpName, "Input"));
    PressKey(engine::KeyCode::Backspace);  // the field shows the current level, 2
    engine::InputFeed::Text("7");
    Frame();
    TapOn(Control(DebugOptions::LevelJumpName, "Btn_Set"));
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 7);
    ASSERT_TRUE(RunUntil([&] { return !old && MapLoaded(); }, 5.0f));
    ASSERT_NE(engine::DebugConsoleView::Canvas(), nullptr) << "the view outlives the scene reload";

    // The user source: on stores true and raises ChangeOutcoin once; off stores false and raises nothing.
    int changes = 0;
    auto token = EventUtil::AddListener(UIEventID::ChangeOutcoin, [&](const std::any&) { ++changes; });
    TapOn(Control(DebugOptions::UserSourceName, "Btn_Switch"));
    EXPECT_TRUE(SDKUtilityTool::mUserSourceActive);
    EXPECT_EQ(changes, 1);
    SDKUtilityTool::mUserSourceActive = true;
    engine::DebugConsole::SetSwitch(DebugOptions::PageName, DebugOptions::UserSourceName, false);
    EXPECT_FALSE(SDKUtilityTool::mUserSourceActive);
    EXPECT_EQ(changes, 1);
    EventUtil::RemoveListener(UIEventID::ChangeOutcoin, token);

    // Deleting the account without a reward-economy login: the outcome never comes, so no tip shows.
    TapOn(Control(DebugOptions::DeleteUserName, "Btn_Run"));
    Run(1.0f);
    EXPECT_FALSE(TipShown());

    // Close hides the console and takes the view away; F1 brings it back.
    engine::Transform* close = engine::DebugConsoleView::Canvas()->transform()->Find(
        std::string("Panel/") + std::string(engine::DebugConsoleView::CloseName));
    ASSERT_NE(close, nullptr);
    TapOn(close->gameObject());
    EXPECT_FALSE(engine::DebugConsole::IsVisible());
    EXPECT_EQ(engine::DebugConsoleView::Canvas(), nullptr);
    PressKey(engine::KeyCode::F1);
    EXPECT_NE(engine::DebugConsoleView::Canvas(), nullptr);
}

}  // namespace
#endif
