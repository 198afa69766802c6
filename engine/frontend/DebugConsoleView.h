#pragma once
// The on-screen view of the debug console: while the console is visible, an overlay canvas lists every
// page and its options as controls of the engine's UI, so they are operated by the same taps as the game:
// an integer option has a field and a Set button, a switch a button showing On or Off, an action a button.
// F1 (or the back-quote key) shows and hides the console in the window and in input scripts.
#include <string_view>

namespace engine {

class GameObject;

class DebugConsoleView {
public:
    static constexpr std::string_view CanvasName = "DebugConsoleView";
    static constexpr std::string_view CloseName = "Btn_Close";
    static constexpr int SortingOrder = 1000;

    // Adds the view to the engine's systems (once; later calls do nothing).
    static void Install();
    // The view's canvas while the console is shown, else nullptr.
    static GameObject* Canvas();
    // The row of an option (its controls: "Input" and "Btn_Set", "Btn_Switch" or "Btn_Run"), or nullptr.
    static GameObject* OptionRow(std::string_view page, std::string_view option);
};

}  // namespace engine
