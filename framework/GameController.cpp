#include "framework/GameController.h"

#include <cstdint>
#include <functional>
#include <string>

#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/ABResourceManager.h"
#include "framework/AudioManager.h"
#include "framework/ISceneFlow.h"
#include "framework/ObjectPool.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "framework/UITransition.h"
#include "framework/Utilities.h"

using engine::Log;
using engine::LogLevel;

ENGINE_REGISTER_TYPE(GameController) {
    t.Field("skinData", &GameController::skinData);
    t.Field("blendSkillConfigData", &GameController::blendSkillConfigData);
    t.Operation("PlayWinFx", &GameController::PlayWinFx);
}

namespace {

// One scene change, alive until its last step has run: the requested state, the controller, the
// transition form and the timer callback of the second step.
struct SceneChangeRequest {
    uint64_t serial = 0;
    SceneState sceneState = SceneState::Start;
    engine::Ref<GameController> controller;
    engine::Ref<UITransition> transition;
    std::function<void()> secondStep;
    bool firstStepDone = false;
};

// Serial of the latest request. A later request wins at any point before the state switch: during the
// fade-in it replaces the fade-in handler; during the wait after the load, the earlier request's second
// step finds it is no longer the latest and does nothing, leaving the transition form to the later
// request's fade-in (its fade-out would stop that fade-in and the later request would be lost).
uint64_t gLatestRequest = 0;

// The state switch and the fade-out, half a second after the scene load.
void SecondStep(SceneChangeRequest& request) {
    if (request.serial != gLatestRequest) return;
    GameController* controller = request.controller.get();
    if (!controller) return;
    if (controller->mFSM)
        controller->mFSM->ChangeState(request.sceneState);
    else
        Log::Error(
            Utilities::FormatText(GameController::NoStateMachineText, engine::EnumName(request.sceneState)));
    if (UITransition* transition = request.transition.get()) transition->FadeOut();
}

// The scene load, when the fade-in has completed; then the wait for the second step.
void FirstStep(const std::shared_ptr<SceneChangeRequest>& request) {
    if (request->firstStepDone) return;
    request->firstStepDone = true;
    GameController* controller = request->controller.get();
    if (!controller) return;
    engine::SceneManager::LoadScene(engine::EnumName(request->sceneState));
    // The timer's copy keeps the request alive until the second step has run.
    Timer::Creator(
        GameController::StateSwitchDelay, [request] { request->secondStep(); }, controller);
}

}  // namespace

void GameController::Awake() {
    engine::Application::SetTargetFrameRate(TargetFrameRate);
    UserInfo::mHasSkinCfg = &GameController::HasSkinCfg;
    SdkInit();
}

void GameController::SdkInit() {
    mIsSdkInitRequested = true;
    auto init = engine::BindAlive(this, &GameController::Init);
    if (ISceneFlow* flow = ISceneFlow::Installed())
        flow->InitSdk(init);
    else
        init();
}

void GameController::Init() {
    if (mIsInitDone) {
        Log::Warning(InitTwiceText);
        return;
    }
    mIsInitDone = true;
    Log::Info(InitText);
    engine::GameObject* root = gameObject();

    engine::DontDestroyOnLoad(root);

    if (ABResourceManager* bundles = ABResourceManager::Instance())
        bundles->Initialize();
    else
        Log::Error(NoBundleLoaderText);

    ISceneFlow* flow = ISceneFlow::Installed();
    if (flow) flow->FindLaunchers(*this);

    mObjectPool = root->GetComponentInChildren<ObjectPool>(true);
    if (ObjectPool* pool = mObjectPool.get())
        pool->Init();
    else
        Log::Error(NoPoolText);

    engine::GameObject* winFxNode = root->FindChild(WinFxNodeName);
    WinFx = winFxNode ? winFxNode->GetComponent<engine::ParticleSystem>() : nullptr;
    if (engine::ParticleSystem* winFx = WinFx.get())
        winFx->Stop();
    else
        Log::Format(LogLevel::Error, NoWinFxText, WinFxNodeName);

    if (flow) flow->RegisterDebugOptions(*this);

    if (!ConfigManager::LoadConfig(CfgDataFileName))
        Log::Format(LogLevel::Error, NoTablesText, CfgDataFileName);

    CheckUserInfo();

    if (AudioManager* audio = root->GetComponentInChildren<AudioManager>(true))
        audio->Init();
    else
        Log::Error(NoAudioText);

    if (!UIManager::GetInstance()->Init()) {
        Log::Error(InitStoppedText);
        return;
    }

    mFSM = std::make_unique<FSMSystem>();
    if (flow) flow->AddStates(*this, *mFSM);
    if (FSMState* current = mFSM->CurrentState()) current->OnEnter();
}

void GameController::CheckUserInfo() { UserInfo::CheckLevelNum(); }

void GameController::ChangeSceneState(SceneState sceneState) {
    Log::Format(LogLevel::Info, ChangeSceneText, engine::EnumName(sceneState));
    auto request = std::make_shared<SceneChangeRequest>();
    request->sceneState = sceneState;
    request->controller = engine::Ref<GameController>(this);

    AudioManager::StopBackground(false);

    BaseUIForm* form = UI()->ShowUIForms(UIManager::TransitionFormName);
    UITransition* transition = dynamic_cast<UITransition*>(form);
    if (!transition) {
        Log::Error(Utilities::FormatText(NoTransitionText, engine::EnumName(sceneState)));
        return;
    }
    request->serial = ++gLatestRequest;
    request->transition = engine::Ref<UITransition>(transition);
    SceneChangeRequest* raw = request.get();
    request->secondStep = [raw] { SecondStep(*raw); };

    transition->FadeIn();
    // Assigned, not added: a later request replaces the fade-in handler of an earlier one.
    transition->DelFadeInDone = [request] { FirstStep(request); };
}

bool GameController::HasSkinCfg(int skinID) {
    GameController* controller = Instance();
    SkinInfoDataConfig* table = controller ? controller->PlayerSkinInfoData() : nullptr;
    SkinInfoData row;
    return table && table->GetSkinCfg(skinID, row);
}

void GameController::PlayWinFx() { Utilities::PlayParticle(WinFx.get()); }

UIManager* GameController::UI() const { return UIManager::GetInstance(); }

ObjectPool* GameController::ObjPool() const { return mObjectPool.get(); }

SceneState GameController::GameSceneState() const {
    if (!mFSM) return SceneState::Start;
    return mFSM->CurrentStateID().As<SceneState>().value_or(SceneState::Start);
}

namespace {
ISceneFlow*& InstalledFlow() {
    static ISceneFlow* flow = nullptr;
    return flow;
}
}  // namespace

void ISceneFlow::Install(ISceneFlow* flow) { InstalledFlow() = flow; }
ISceneFlow* ISceneFlow::Installed() { return InstalledFlow(); }
