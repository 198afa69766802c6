// The debug console's view with pages of every option kind: it follows the console's visibility and its
// pages, shows switch states and text lines as they change, and a Set with a field that is not a whole
// number leaves the option as it was.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/frontend/DebugConsoleView.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/PointerInput.h"

namespace engine {
namespace {

class DebugConsoleViewPages : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        DebugConsoleView::Install();
    }
    static void Frame() { Engine::Tick(0.02f); }
    static GameObject* Control(std::string_view page, std::string_view option, std::string_view control) {
        GameObject* row = DebugConsoleView::OptionRow(page, option);
        Transform* t = row ? row->transform()->Find(control) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static void TapOn(const GameObject* node) {
        test::TapOn(node, [] { Frame(); });
    }
    static std::string Caption(const GameObject* node) {
        const Text* text = node ? node->GetComponentInChildren<Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
    int level = 3;
    bool sound = false;
    int runs = 0;
};

TEST_F(DebugConsoleViewPages, TheViewFollowsThePagesAndTheirValues) {
    DebugConsole::AddPage("Cheats")
        .AddInt(
            "Level", [this] { return level; }, [this](int v) { level = v; }, 1, 50)
        .AddSwitch(
            "Sound", [this] { return sound; }, [this](bool v) { sound = v; })
        .AddAction("Reset", [this] { ++runs; })
        .AddText("Status", [this] { return "level " + std::to_string(level); });
    Frame();
    EXPECT_EQ(DebugConsoleView::Canvas(), nullptr) << "hidden until shown";
    DebugConsole::Show();
    Frame();
    ASSERT_NE(DebugConsoleView::Canvas(), nullptr);
    EXPECT_EQ(Caption(Control("Cheats", "Sound", "Btn_Switch")), "Off");
    EXPECT_EQ(Caption(Control("Cheats", "Status", "Value")), "level 3");

    TapOn(Control("Cheats", "Sound", "Btn_Switch"));
    EXPECT_TRUE(sound);
    EXPECT_EQ(Caption(Control("Cheats", "Sound", "Btn_Switch")), "On");
    TapOn(Control("Cheats", "Reset", "Btn_Run"));
    EXPECT_EQ(runs, 1);

    // The field: a value out of range is clamped by the option, a word is refused.
    auto* field = Control("Cheats", "Level", "Input")->GetComponent<InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "3");
    struct Case {
        const char* typed;
        int level;
    };
    for (const Case& c : {Case{"12", 12}, Case{"99", 50}, Case{"x7", 50}, Case{"", 50}, Case{"-4", 1}}) {
        field->SetText(c.typed);
        TapOn(Control("Cheats", "Level", "Btn_Set"));
        EXPECT_EQ(level, c.level) << "typed '" << c.typed << "'";
    }
    EXPECT_EQ(Caption(Control("Cheats", "Status", "Value")), "level 1");

    // A page added while shown joins the view; hiding removes it.
    DebugConsole::AddPage("More").AddAction("Ping", [] {});
    Frame();
    EXPECT_NE(DebugConsoleView::OptionRow("More", "Ping"), nullptr);
    EXPECT_NE(DebugConsoleView::OptionRow("Cheats", "Level"), nullptr);
    DebugConsole::Hide();
    Frame();
    EXPECT_EQ(DebugConsoleView::Canvas(), nullptr);
    EXPECT_EQ(DebugConsoleView::OptionRow("Cheats", "Level"), nullptr);
}

}  // namespace
}  // namespace engine
