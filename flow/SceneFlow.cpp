// The scene flow the game controller reaches through ISceneFlow: the SDK start, the debug page, the
// launchers and the three scene states. Installed when the program starts.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/DebugOptions.h"
#include "flow/GameState.h"
#include "flow/LauncherGame.h"
#include "flow/LauncherMain.h"
#include "flow/LauncherStart.h"
#include "flow/MainState.h"
#include "flow/StartState.h"
#include "framework/FSMSystem.h"
#include "framework/GameController.h"
#include "framework/ISceneFlow.h"
#include "sdk/SDKUtilityTool.h"

namespace {

class SceneFlow final : public ISceneFlow {
public:
    void InitSdk(std::function<void()> onReady) override { SDKUtilityTool::InitSDK(std::move(onReady)); }

    // The body exists only in builds that define GAME_DEBUG_OPTIONS; elsewhere the call does
    // nothing and `controller` goes unused, hence the attribute.
    void RegisterDebugOptions([[maybe_unused]] GameController& controller) override {
#ifdef GAME_DEBUG_OPTIONS
        DebugOptions::Register(&controller);
#endif
    }

    // Fills the controller's launcher references from the hierarchy of its own object, inactive
    // objects included. A launcher that isn't found leaves its reference empty and logs an error
    // with the type's name; the others are still looked for.
    void FindLaunchers(GameController& controller) override {
        engine::GameObject* root = controller.gameObject();
        controller.mLauncherStart = root->GetComponentInChildren<LauncherStart>(true);
        controller.mLauncherMain = root->GetComponentInChildren<LauncherMain>(true);
        controller.mLauncherGame = root->GetComponentInChildren<LauncherGame>(true);
        using engine::LogLevel;
        const std::string_view missing = GameController::NoLauncherText;
        if (!controller.mLauncherStart) engine::Log::Format(LogLevel::Error, missing, LauncherStart::StaticType().name);
        if (!controller.mLauncherMain) engine::Log::Format(LogLevel::Error, missing, LauncherMain::StaticType().name);
        if (!controller.mLauncherGame) engine::Log::Format(LogLevel::Error, missing, LauncherGame::StaticType().name);
    }

    // Needs FindLaunchers first: each state takes its launcher's pointer here, as the references
    // stand now, so a launcher missing at this point reaches its state as null.
    void AddStates(GameController& controller, FSMSystem& fsm) override {
        fsm.AddState(SceneState::Start, std::make_shared<StartState>(&fsm, controller.mLauncherStart.get()));
        fsm.AddState(SceneState::Main, std::make_shared<MainState>(&fsm, controller.mLauncherMain.get()));
        fsm.AddState(SceneState::Game, std::make_shared<GameState>(&fsm, controller.mLauncherGame.get()));
    }
};

// Defined above gInstalled because variables of one source file are initialised in order, so the
// object exists when its address is installed. The comma expression there drops Install's result
// and yields true.
SceneFlow gSceneFlow;
const bool gInstalled = (ISceneFlow::Install(&gSceneFlow), true);

}  // namespace
