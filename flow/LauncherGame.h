#pragma once
// The game state's launcher: shows the line-drawing mode's forms (top bar, line-drawing HUD, the shared
// second form) and starts the line-drawing level driver (BasicLevelLogic of the game scene) for a basic
// level; its clean-up clears the level driver and reports the level exit to the ad component.
#include <string_view>

#include "engine/core/Object.h"
#include "framework/BaseUIForm.h"
#include "framework/SceneLogicBase.h"

class LauncherGame : public SceneLogicBase {
    ENGINE_TYPE(LauncherGame, SceneLogicBase)
public:
    // Form name (and form class name) of the line-drawing HUD.
    static constexpr std::string_view GameFormName = "UIGame";
    static constexpr std::string_view SetDataText = "LauncherGame: game state set up";
    static constexpr std::string_view NoDriverText =
        "LauncherGame: no line-drawing level driver in the scene; the level is not started";
    static constexpr std::string_view NoDriverToClearText =
        "LauncherGame: no line-drawing level driver left to clear (its scene is gone); skipped";
    static constexpr std::string_view NoAdHelperText = "LauncherGame: no ad component to report the exit to";
    static constexpr std::string_view NoControllerText = "LauncherGame: no game controller in the scene";

    // The line-drawing HUD opened by the last SetStartGame: the shown game form when it is a UIGame,
    // otherwise none.
    engine::Ref<BaseUIForm> uiGame;

    void SetData() override;
    void ListenerAdd() override {}
    void Binding() override {}
    void ListenerRemove() override {}
    // The base clean-up; for a basic level the level driver's clean-up (skipped when the driver is gone
    // with its scene); then the ad component's level exit.
    void Clear() override;

    // Shows the top bar, the game form and the second form, then starts the driver for a basic level.
    void SetStartGame();
    // Starts the line-drawing level driver with uiGame.
    void BasicLevel();
    // Nothing (the reward levels have no driver of their own).
    void RewardsLevel() {}
};
