/*
 * Opens the line-drawing mode's forms and hands a basic level to its driver. SetData leads to
 * SetStartGame, which keeps the shown game form in uiGame and then calls BasicLevel, which passes
 * that form on; BasicLevel called alone uses whatever uiGame holds. A missing controller, driver
 * or ad component is logged and its step skipped.
 */
#include "flow/LauncherGame.h"

#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "framework/GameController.h"
#include "common/GameEnums.h"
#include "flow/MainState.h"
#include "framework/UIManager.h"
#include "lines/BasicLevelLogic.h"
#include "screens/UIGame.h"
#include "sdk/ADHelper.h"

ENGINE_REGISTER_TYPE(LauncherGame) {
    t.Operation("SetStartGame", &LauncherGame::SetStartGame);
    t.Operation("BasicLevel", &LauncherGame::BasicLevel);
    t.Operation("RewardsLevel", &LauncherGame::RewardsLevel);
}

namespace {

// Whether `form` is of the registered form class named `className` (or derives from it).
bool IsOfClass(const BaseUIForm* form, std::string_view className) {
    if (!form) return false;
    // Find goes by name, so a class that is not registered yields null and the answer is false.
    const engine::TypeInfo* wanted = engine::TypeRegistry::Find(className);
    const engine::TypeInfo* actual = form->GetTypeInfo();
    return wanted && actual && actual->IsA(wanted);
}

}  // namespace

void LauncherGame::SetData() {
    engine::Log::Info(SetDataText);
    SetStartGame();
}

void LauncherGame::SetStartGame() {
    GameController* controller = GameController::Instance();
    if (!controller) {
        engine::Log::Error(NoControllerText);
        return;
    }
    UIManager* ui = controller->UI();
    ui->ShowUIForms(UIManager::TopInfoFormName);
    BaseUIForm* form = ui->ShowUIForms(GameFormName);
    // Replaced on each run, so a form of another class also clears the HUD of an earlier start. It
    // has to be set before BasicLevel reads it.
    uiGame = IsOfClass(form, GameFormName) ? engine::Ref<BaseUIForm>(form) : engine::Ref<BaseUIForm>();
    ui->ShowUIForms(MainState::SecondFormName);
    if (UserInfo::CurLevelType() == LevelType::Basic) BasicLevel();
}

void LauncherGame::BasicLevel() {
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    if (!driver) {
        engine::Log::Warning(NoDriverText);
        return;
    }
    // An empty uiGame reaches Init as a null pointer.
    driver->Init(dynamic_cast<UIGame*>(uiGame.get()));
}

void LauncherGame::Clear() {
    SceneLogicBase::Clear();
    // The main scene may already have replaced the game scene, and its level driver with it.
    if (UserInfo::CurLevelType() == LevelType::Basic) {
        // The level type is read anew at clean-up, so the driver is cleared only if the type is
        // still Basic by then.
        if (BasicLevelLogic* driver = BasicLevelLogic::Instance())
            driver->Clear();
        else
            engine::Log::Info(NoDriverToClearText);
    }
    // Reported for every level type, whether or not a driver was cleared.
    if (ADHelper* adHelper = ADHelper::Instance())
        adHelper->ExitGameLauncher();
    else
        engine::Log::Error(NoAdHelperText);
}
