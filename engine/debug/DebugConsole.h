#pragma once
// The debug console: option pages the game registers, shown by a front-end that reads Pages() and drives
// the options (or by tests). It draws nothing itself; it is state with callbacks, main thread only.
// Engine::Reset removes every page and hides the console.
//   DebugConsole::AddPage("Cheats").AddInt("关卡", get, set, 0, 999).AddAction("Reset", run);
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/debug/DebugPage.h"

namespace engine {

class Object;

class DebugConsole {
public:
    // The page named `name`, made empty: a new page goes last, a page of that name is emptied in place.
    // With an owner, the page is removed once the owner is destroyed.
    static DebugPage& AddPage(std::string name, const Object* owner = nullptr);
    static bool RemovePage(std::string_view name);
    static DebugPage* FindPage(std::string_view name);
    static DebugOption* FindOption(std::string_view page, std::string_view option);
    // Pages in the order they were added.
    static std::vector<DebugPage*> Pages();

    static void Show();
    static void Hide();
    static bool IsVisible();
    // Raised with the new state when the console is shown or hidden.
    static Action<bool>& visibilityChanged();

    // Drive an option by page and option name. Invoke runs an action or flips a switch. Each returns
    // false (logged) for an unknown page or option, an option of another kind, or a failing callback.
    static bool Invoke(std::string_view page, std::string_view option);
    static bool SetInt(std::string_view page, std::string_view option, int value);
    static bool StepInt(std::string_view page, std::string_view option, int steps);
    static bool SetSwitch(std::string_view page, std::string_view option, bool value);
    static bool Toggle(std::string_view page, std::string_view option);
};

}  // namespace engine
