/*
 * Turns the launcher's set-up into a request for the main state, or into a logged error when there
 * is no game controller.
 */
#include "flow/LauncherStart.h"

#include "engine/core/Log.h"
#include "framework/GameController.h"
#include "common/GameEnums.h"

ENGINE_REGISTER_TYPE(LauncherStart) {}

void LauncherStart::SetData() {
    engine::Log::Info(SetDataText);
    GameController* controller = GameController::Instance();
    if (!controller) {
        engine::Log::Error(NoControllerText);
        return;
    }
    controller->ChangeSceneState(SceneState::Main);
}
