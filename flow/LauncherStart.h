#pragma once
// The start state's launcher: as soon as the start state is entered it asks for the main scene.
#include <string_view>

#include "framework/SceneLogicBase.h"

class LauncherStart : public SceneLogicBase {
    ENGINE_TYPE(LauncherStart, SceneLogicBase)
public:
    static constexpr std::string_view SetDataText =
        "LauncherStart: start state set up, going to the main scene";
    static constexpr std::string_view NoControllerText = "LauncherStart: no game controller in the scene";

    // Asks the game controller for the main scene.
    void SetData() override;
    void ListenerAdd() override {}
    void Binding() override {}
    void ListenerRemove() override {}
};
