#pragma once
// The main state's launcher: runs a one-shot hook the next time the main state is entered.
#include <functional>
#include <string_view>

#include "framework/SceneLogicBase.h"

class LauncherMain : public SceneLogicBase {
    ENGINE_TYPE(LauncherMain, SceneLogicBase)
public:
    static constexpr std::string_view SetDataText = "LauncherMain: main state set up";

    // Runs once at the next entry of the main state, then is cleared. Cleared by the engine's reset.
    static inline std::function<void()> DelInitCallback;

    // Runs and clears DelInitCallback.
    void SetData() override;
    void ListenerAdd() override {}
    void Binding() override {}
    void ListenerRemove() override {}
};
