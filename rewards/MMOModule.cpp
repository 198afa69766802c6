#include "rewards/MMOModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOUILoading.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMOModule) {}

MMOModule* MMOModule::Instance() {
    if (sInstance && !sInstance->IsDestroying()) return sInstance.get();
    engine::GameObject* go = nullptr;
    if (const auto* tpl = engine::Resources::Load<engine::GameObject>(ModuleTemplatePath)) {
        go = engine::Instantiate(tpl);
    } else {
        engine::Log::Error(std::string(NoTemplateText) + std::string(ModuleTemplatePath));
        go = engine::GameObject::Create(std::string(FallbackObjectName));
    }
    sInstance = go->AddComponent<MMOModule>();
    go->SetActive(true);
    engine::DontDestroyOnLoad(go);
    return sInstance.get();
}

MMOConstConfig* MMOModule::Config() { return MMOConstConfig::Instance(); }

bool MMOModule::IsEnabled() {
    const MMOConstConfig* config = Config();
    return config && config->IsEnabled;
}

bool MMOModule::KeepLoading() {
    const MMOConstConfig* config = Config();
    return config && config->KeepLoading;
}

void MMOModule::EnableMMO(bool pEnable, bool pKeepLoading) {
    MMOConstConfig* config = Config();
    if (!config) {
        engine::Log::Error(NoConfigText);
        return;
    }
    config->IsEnabled = pEnable;
    config->KeepLoading = pEnable || pKeepLoading;
}

bool MMOModule::IsAccessible() {
    return IsEnabled() &&
           (MMOAgentManager::Instance()->IsMMOUser() || MMOUserData::Instance()->HasBeenInvited());
}

MMOUIManager* MMOModule::UIMgr() {
    if (!mUIMgr && gameObject()) mUIMgr = gameObject()->GetComponentInChildren<MMOUIManager>(true);
    return mUIMgr.get();
}

void MMOModule::Init(IMMOAgent* pAgent, std::function<void()> pDelInitOver) {
    MMOAgentManager::Instance()->Init(pAgent);
    if (IsEnabled()) {
        InitEnabled(std::move(pDelInitOver));
        return;
    }
    if (KeepLoading()) {
        MMOUIManager* manager = UIMgr();
        if (MMOUILoading* loading = manager ? manager->GetUI<MMOUILoading>() : nullptr) {
            // The callback is in place before the screen starts filling.
            loading->DelInitOver = std::move(pDelInitOver);
            manager->OpenUI<MMOUILoading>();
            return;
        }
        engine::Log::Error(NoLoadingText);
    }
    if (pDelInitOver) pDelInitOver();
}

void MMOModule::StartGame(std::function<void()> pDelStartOver) {
    if (IsEnabled()) {
        StartGameEnabled(std::move(pDelStartOver));
        return;
    }
    if (!KeepLoading()) {
        if (pDelStartOver) pDelStartOver();
        return;
    }
    MMOUIManager* manager = UIMgr();
    MMOUILoading* loading = manager ? manager->GetUI<MMOUILoading>() : nullptr;
    if (loading && loading->IsOpened()) {
        loading->DelLoadOver = std::move(pDelStartOver);
        loading->FinishRest();
    } else if (pDelStartOver) {
        pDelStartOver();
    }
    MMOUserData::Instance()->FinishLoading();
}

void MMOModule::LogMMOUser(bool pIsMMO) {
    std::string event(MMOInnerSDKManager::ModulePrefixText);
    event += pIsMMO ? TrueText : FalseText;
    MMOInnerSDKManager::Instance()->LogEvent(event);
}

void MMOModule::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    if (IsEnabled()) {
        OnFocusEnabled();
        return;
    }
    if (!KeepLoading()) return;
    MMOUIManager* manager = UIMgr();
    if (MMOUILoading* loading = manager ? manager->GetUI<MMOUILoading>() : nullptr) loading->NotifyInitOver();
}

// ---- Module-on road ----
// With the module on, start-up checks the tasks, hooks the registration screens, opens the loading screen
// with OnLoadOver as its load-over callback and logs in; the start-of-level hook initialises the HUD
// pieces and runs the movie, first-fill or guide and bubble chain; a focus gain re-sends the login or
// shows the no-connection screen. Those pieces (remote client, cloud save, tasks, hub and onboarding
// screens) are not in this build, so each entry point logs an error and lets the game go on: the
// callback it was handed runs at once.

void MMOModule::InitEnabled(std::function<void()> pDelInitOver) {
    engine::Log::Error(std::string(EnabledRoadMissingText) + "Init");
    if (pDelInitOver) pDelInitOver();
}

void MMOModule::StartGameEnabled(std::function<void()> pDelStartOver) {
    engine::Log::Error(std::string(EnabledRoadMissingText) + "StartGame");
    if (pDelStartOver) pDelStartOver();
}

void MMOModule::EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    if (!IsAccessible()) {
        if (pDelEndOver) pDelEndOver(true);
        return;
    }
    // The level bar and bonus pop-ups of the module-on road are not part of this build.
    engine::Log::Error(std::string(EnabledRoadMissingText) + "end of level" + (pIsPerfect ? " (perfect)" : ""));
    if (pDelEndOver) pDelEndOver(true);
}

void MMOModule::RewardGet(bool pIsMore) {
    if (!IsAccessible()) return;
    engine::Log::Error(std::string(EnabledRoadMissingText) + "reward step" + (pIsMore ? " (more)" : ""));
}

void MMOModule::WatchRVSuccessfully() {
    if (!IsAccessible()) return;
    engine::Log::Error(std::string(EnabledRoadMissingText) + "rewarded-video task progress");
}

int MMOModule::GetRewardDiamondOfLevel(int /*pDiamond*/, int /*pLevel*/) {
    if (!IsAccessible()) return 0;
    engine::Log::Error(std::string(EnabledRoadMissingText) + "level diamonds");
    return 0;
}

void MMOModule::SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar) {
    mBtns = engine::Ref<MMOBtns>(pBtns);
    mLevelBar = engine::Ref<MMOLevelBar>(pLevelBar);
}

void MMOModule::ShowTip(const std::string& pTipString) {
    if (!mIsOn) return;
    engine::Log::Error(std::string(EnabledRoadMissingText) + "toast: " + pTipString);
}

void MMOModule::DeleteAccount(std::function<void(bool)> pDelResult) {
    // The module holds no login answer while it is off: there is no account to delete, which the caller
    // is told rather than left waiting.
    if (pDelResult) pDelResult(false);
}

void MMOModule::OnFocusEnabled() { engine::Log::Error(std::string(EnabledRoadMissingText) + "focus"); }
