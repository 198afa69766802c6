#pragma once
// The reward module's single entry for the rest of the game: a component on the object made from the
// module's resource template, which holds the module's screen manager and every module screen. The game's
// SDK facade sets its two switches (EnableMMO), starts it with the game's agent and an init-over callback
// (Init) and calls StartGame at start-up and at every level entry.
//
// With the module off and keep-loading on (the game's start-up) only the loading screen runs: it carries
// the start-up, no request is sent and no other module screen opens. With both off every callback runs at
// once. The module-on road (login, cloud save, tasks, hub, onboarding, movie) is not part of this build;
// its entry points are marked below and in the source.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "rewards/MMOBtns.h"
#include "rewards/MMOLevelBar.h"

class IMMOAgent;
class MMOConstConfig;
class MMOUIManager;

class MMOModule : public engine::Behaviour {
    ENGINE_TYPE(MMOModule, engine::Behaviour)
public:
    // The module's resource template (resources/mmo/MMOModule.json).
    static constexpr std::string_view ModuleTemplatePath = "mmo/MMOModule";
    // The object made in its place when the template is missing.
    static constexpr std::string_view FallbackObjectName = "MMOModule";
    static constexpr std::string_view TrueText = "True";
    static constexpr std::string_view FalseText = "False";
    static constexpr std::string_view NoTemplateText = "MMOModule: module template not found: ";
    static constexpr std::string_view NoLoadingText =
        "MMOModule: no loading screen under the module; the start-up goes on at once";
    static constexpr std::string_view NoConfigText = "MMOModule: no settings asset; the switches stay off";
    static constexpr std::string_view EnabledRoadMissingText =
        "MMOModule: the module-on road is not part of this build; ";

    // Raised when a module screen takes over the screen, and when the module hands it back.
    engine::Action<> OnEnter;
    engine::Action<> OnExit;
    // Raised after an invitation code was accepted.
    engine::Action<> OnInvited;

    // The single module: made on first use from the module template, active and kept across scene loads.
    static MMOModule* Instance();

    // IsEnabled = pEnable; KeepLoading = pEnable or pKeepLoading (on the loaded settings asset, in memory).
    void EnableMMO(bool pEnable, bool pKeepLoading);
    // The module is on and the player belongs to its audience or has been invited.
    bool IsAccessible();

    // Stores the agent; with the module off it opens the loading screen with `pDelInitOver` as its
    // init-over callback (keep-loading on) or runs `pDelInitOver` at once.
    void Init(IMMOAgent* pAgent, std::function<void()> pDelInitOver);
    // Start-of-level hook. Module off with keep-loading: an open loading screen completes its bar, runs
    // `pDelStartOver` and closes (otherwise `pDelStartOver` runs at once), and the first-load flag is
    // saved. Module off without keep-loading: `pDelStartOver` runs at once.
    void StartGame(std::function<void()> pDelStartOver);
    // Sends the module-user analytics event (the module prefix followed by "True" or "False").
    void LogMMOUser(bool pIsMMO);

    // End-of-level hook: while the module is not accessible `pDelEndOver(true)` runs at once.
    void EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect);
    // The win screen's reward step and the rewarded-video hook; nothing while the module is not accessible.
    void RewardGet(bool pIsMore);
    void WatchRVSuccessfully();
    // The diamonds a win screen offers for a level; 0 while the module is not accessible.
    int GetRewardDiamondOfLevel(int pDiamond, int pLevel);
    // The HUD's module buttons and level bar (either may be absent).
    void SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar);
    // Shows a module toast while a module screen has the screen; otherwise nothing.
    void ShowTip(const std::string& pTipString);
    // Without a login answer nothing happens and `pDelResult` is never called.
    void DeleteAccount(std::function<void(bool)> pDelResult);

    // The screen manager among the module object's descendants (inactive ones included), found once.
    MMOUIManager* UIMgr();

    // A focus gain with the module off and keep-loading on ends the loading screen's no-network wait.
    void OnApplicationFocus(bool hasFocus) override;

private:
    static MMOConstConfig* Config();
    static bool IsEnabled();
    static bool KeepLoading();

    // Entry points of the module-on road (see the source).
    void InitEnabled(std::function<void()> pDelInitOver);
    void StartGameEnabled(std::function<void()> pDelStartOver);
    void OnFocusEnabled();

    engine::Ref<MMOUIManager> mUIMgr;
    engine::Ref<MMOBtns> mBtns;
    engine::Ref<MMOLevelBar> mLevelBar;
    bool mIsOn = false;
    static inline engine::Ref<MMOModule> sInstance;
};
