// The debug console: option pages drive the game's state through their callbacks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Holds the state that the page's callbacks read and write, so a test can act through DebugConsole
// and then check plain members. The callbacks capture this, so the page's options may be used only
// while the fixture is alive.
class DebugConsoleTest : public EngineTest {
protected:
    int level = 3;
    bool source = false;
    int runs = 0;
    // Keeps each value the integer setter receives, even one it then ignores. This tells clamping
    // by the console apart from rejection by the setter.
    std::vector<int> writes;

    // Builds the page by chaining, with an integer, a switch, an action and a text option in that
    // order; the order test relies on it.
    DebugPage& Page() {
        return DebugConsole::AddPage("调试")
            .AddInt(
                "关卡跳转", [this] { return level; },
                [this](int v) {
                    // Recorded before the check, so a 0 shows up in writes although level keeps
                    // its value.
                    writes.push_back(v);
                    if (v > 0) level = v;
                },
                0, 50, 5)
            .AddSwitch(
                "是否是买量用户", [this] { return source; }, [this](bool v) { source = v; })
            .AddAction("删除用户", [this] { ++runs; })
            .AddText("版本", [this] { return "level " + std::to_string(level); });
    }
};

}  // namespace

TEST_F(DebugConsoleTest, OptionsWriteThroughTheirSetters) {
    Page();
    struct Case {
        int value, written, level;
    };
    // Values are clamped to the range before they reach the setter; the setter decides what they do.
    for (const Case c : {Case{7, 7, 7}, Case{0, 0, 7}, Case{-4, 0, 7}, Case{80, 50, 50}}) {
        // Emptied for each case, so that the comparison below also proves the setter ran exactly
        // once.
        writes.clear();
        EXPECT_TRUE(DebugConsole::SetInt("调试", "关卡跳转", c.value));
        EXPECT_EQ(writes, std::vector<int>{c.written}) << c.value;
        // level carries over from case to case: 7 is stored, both zeros leave it at 7, then 80 is
        // clamped to 50 and stored.
        EXPECT_EQ(level, c.level) << c.value;
    }
    EXPECT_EQ(DebugConsole::FindOption("调试", "关卡跳转")->IntValue(), 50);
    // The argument counts steps, not units: two steps of 5 down from 50 give 40.
    EXPECT_TRUE(DebugConsole::StepInt("调试", "关卡跳转", -2));
    EXPECT_EQ(level, 40);

    EXPECT_TRUE(DebugConsole::Toggle("调试", "是否是买量用户"));
    EXPECT_TRUE(source);
    EXPECT_TRUE(DebugConsole::SetSwitch("调试", "是否是买量用户", false));
    EXPECT_FALSE(source);
    // Invoking a switch flips it, so source goes from false to true again.
    EXPECT_TRUE(DebugConsole::Invoke("调试", "是否是买量用户"));
    EXPECT_TRUE(DebugConsole::FindOption("调试", "是否是买量用户")->BoolValue());
    // The text getter runs when the text is read, so it shows the stepped level without the page
    // being rebuilt.
    EXPECT_EQ(DebugConsole::FindOption("调试", "版本")->Text(), "level 40");
}

TEST_F(DebugConsoleTest, ActionsRunAndMisuseIsRefused) {
    Page();
    EXPECT_TRUE(DebugConsole::Invoke("调试", "删除用户"));
    EXPECT_TRUE(DebugConsole::Invoke("调试", "删除用户"));
    EXPECT_EQ(runs, 2);

    LogCapture log;
    // An option of the wrong kind, an unknown option and an unknown page all give false instead of
    // throwing.
    EXPECT_FALSE(DebugConsole::Invoke("调试", "关卡跳转"));
    EXPECT_FALSE(DebugConsole::SetInt("调试", "删除用户", 3));
    EXPECT_FALSE(DebugConsole::Invoke("调试", "没有"));
    EXPECT_FALSE(DebugConsole::Invoke("没有", "删除用户"));
    // Still 2, so the refused SetInt did not run the action either.
    EXPECT_EQ(runs, 2);

    // An exception thrown by a callback must not escape from the console: Invoke turns it into
    // false and its text goes to the error log.
    DebugConsole::AddPage("Broken").AddAction("Throw", [] { throw std::runtime_error("boom"); });
    EXPECT_FALSE(DebugConsole::Invoke("Broken", "Throw"));
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(DebugConsoleTest, PagesKeepUtf8NamesAndOrder) {
    Page();
    DebugConsole::AddPage("Second").AddText("Note", std::string("固定"));
    std::vector<DebugPage*> pages = DebugConsole::Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->name(), "调试");
    std::vector<std::string> names;
    std::vector<DebugOptionKind> kinds;
    for (const DebugOption& o : pages[0]->options()) {
        names.push_back(o.name());
        kinds.push_back(o.kind());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"关卡跳转", "是否是买量用户", "删除用户", "版本"}));
    EXPECT_EQ(kinds, (std::vector<DebugOptionKind>{DebugOptionKind::Integer, DebugOptionKind::Switch,
                                                   DebugOptionKind::Action, DebugOptionKind::Text}));
    EXPECT_EQ(pages[0]->options()[0].step(), 5);
    EXPECT_EQ(pages[1]->options()[0].Text(), "固定");

    {
        LogCapture log;
        // The byte 0xFF cannot occur in UTF-8, so the name is repaired with a warning. The second
        // option has the name of the first and is turned down, which leaves one option.
        DebugConsole::AddPage("bad\xff")
            .AddInt("关卡跳转", nullptr, nullptr)
            .AddInt("关卡跳转", nullptr, nullptr);
        EXPECT_TRUE(log.Contains("not valid UTF-8", LogLevel::Warning));
        EXPECT_TRUE(log.Contains("already has", LogLevel::Error));
        // The bad byte was replaced by U+FFFD, which is EF BF BD in UTF-8, so the page is found
        // under the repaired name.
        EXPECT_EQ(DebugConsole::FindPage("bad\xEF\xBF\xBD")->options().size(), 1u);
    }

    // Adding a page again empties it in place; removing it takes it off the list.
    EXPECT_EQ(&DebugConsole::AddPage("调试"), pages[0]);
    EXPECT_TRUE(pages[0]->options().empty());
    EXPECT_TRUE(DebugConsole::RemovePage("调试"));
    EXPECT_FALSE(DebugConsole::RemovePage("调试"));
    // Three names were added and one was removed, so "Second" and the repaired page remain.
    EXPECT_EQ(DebugConsole::Pages().size(), 2u);
}

TEST_F(DebugConsoleTest, OwnedPageGoesWithItsOwnerAndVisibilityIsReported) {
    GameObject* owner = GameObject::Create("Options");
    DebugConsole::AddPage("Owned", owner).AddAction("Go", [this] { ++runs; });
    ASSERT_NE(DebugConsole::FindPage("Owned"), nullptr);
    Object::Destroy(owner);
    // The page is looked up only after a tick, which gives the destruction of the owner a frame to
    // take effect.
    Engine::Tick(0.02f);
    EXPECT_EQ(DebugConsole::FindPage("Owned"), nullptr);
    EXPECT_FALSE(DebugConsole::Invoke("Owned", "Go"));

    std::vector<bool> heard;
    DebugConsole::visibilityChanged().Add([&heard](bool v) { heard.push_back(v); });
    DebugConsole::Show();
    DebugConsole::Show();
    EXPECT_TRUE(DebugConsole::IsVisible());
    DebugConsole::Hide();
    EXPECT_FALSE(DebugConsole::IsVisible());
    // The second Show changes nothing and is not reported, so three calls give two notifications.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}
