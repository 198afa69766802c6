/*
 * Opens and closes the main state: entry brings up the forms, the launcher and the banner, and
 * exit closes the forms before it clears the launcher.
 */
#include "flow/MainState.h"

#include "engine/core/Log.h"
#include "framework/GameController.h"
#include "framework/UIManager.h"
#include "sdk/ORXSDKEnums.h"
#include "sdk/SDKUtilityTool.h"

MainState::MainState(FSMSystem* fsm, LauncherMain* launcherMain)
    : FSMState(fsm), mLauncherMain(launcherMain) {}

void MainState::OnEnter() {
    engine::Log::Info(EnterText);
    // A missing controller costs only the forms and a missing launcher only its Init; the banner
    // call runs in both cases.
    if (GameController* controller = GameController::Instance()) {
        controller->UI()->ShowUIForms(MainFormName);
        controller->UI()->ShowUIForms(SecondFormName);
    } else {
        engine::Log::Error(NoControllerText);
    }
    if (LauncherMain* launcher = mLauncherMain.get())
        launcher->Init();
    else
        engine::Log::Error(NoLauncherText);
    SDKUtilityTool::ShowBanner(true, ORXBannerAlign::BannerCenterBottomAlign);
}

void MainState::OnExit() {
    UIManager::GetInstance()->CloseAllUIForms();
    if (LauncherMain* launcher = mLauncherMain.get()) launcher->Clear();
}
