#pragma once
// The reward module's single entry for the rest of the game: a component on the object made from the
// module's resource template, which holds the module's screen manager and every module screen. The game's
// SDK facade sets its two switches (EnableMMO), starts it with the game's agent and an init-over callback
// (Init) and calls StartGame at start-up and at every level entry, EndGame at every level end.
//
// With the module off and keep-loading on (the game's start-up) only the loading screen runs: it carries
// the start-up, no request is sent and no other module screen opens. With both off every callback runs at
// once. With the module on: start-up checks the tasks, opens the loading screen and logs in to the reward
// service (the login answer restores a newer cloud save and asks for the invitation progress); the
// start-of-level chain runs the intro movie, the first fill or the guide, or the bonus bubble; the
// end-of-level chain advances the level bar, reports the level and pops the bonuses; a focus gain logs in
// again. Screens that other parts of the module define (hub, pop-ups) are opened by their type name; a
// screen the module does not hold is skipped (logged) and its chain goes on.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "rewards/MMOBonusType.h"
#include "rewards/MMOBtns.h"
#include "rewards/MMOLevelBar.h"

class IMMOAgent;
class MMOConstConfig;
class MMOUIManager;
class MMODataSkin;

class MMOModule : public engine::Behaviour {
    ENGINE_TYPE(MMOModule, engine::Behaviour)
public:
    // The module's resource template (resources/mmo/MMOModule.json).
    static constexpr std::string_view ModuleTemplatePath = "mmo/MMOModule";
    // The intro movie's template (resources/mmo/MMOMovie.json).
    static constexpr std::string_view MovieTemplatePath = "mmo/MMOMovie";
    // The object made in its place when the template is missing.
    static constexpr std::string_view FallbackObjectName = "MMOModule";
    static constexpr std::string_view TrueText = "True";
    static constexpr std::string_view FalseText = "False";
    static constexpr std::string_view NoTemplateText = "MMOModule: module template not found: ";
    static constexpr std::string_view NoLoadingText =
        "MMOModule: no loading screen under the module; the start-up goes on at once";
    static constexpr std::string_view NoConfigText = "MMOModule: no settings asset; the switches stay off";
    static constexpr std::string_view LoginFailedText = "MMOModule: login failed with code ";
    // Analytics values of the user-type and Outcoin-action reports.
    static constexpr std::string_view PlainEntryValue = "Organic";
    static constexpr std::string_view TasksEntryValue = "Outcoin_Show";
    static constexpr std::string_view SkinsEntryValue = "Skin_Show";

    // Raised when a module screen takes over the screen, and when the module hands it back.
    engine::Action<> OnEnter;
    engine::Action<> OnExit;
    // Raised after an invitation code was accepted.
    engine::Action<> OnInvited;

    // The single module: made on first use from the module template, active and kept across scene loads.
    static MMOModule* Instance();

    // IsEnabled = pEnable; KeepLoading = pEnable or pKeepLoading (on the loaded settings asset, in memory).
    void EnableMMO(bool pEnable, bool pKeepLoading);
    // The module is on, logged in, and the player belongs to its audience or has been invited.
    bool IsAccessible();

    void Init(IMMOAgent* pAgent, std::function<void()> pDelInitOver);
    // Start-of-level hook (start-up and every level entry).
    void StartGame(std::function<void()> pDelStartOver);
    // Sends the module-user analytics event (the module prefix followed by "True" or "False").
    void LogMMOUser(bool pIsMMO);

    // End-of-level hook: while the module is not accessible `pDelEndOver(true)` runs at once; otherwise
    // after the level bar and the bonus pop-ups. Exactly one end callback runs per call.
    void EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect);
    // The win screen's reward step: task values refreshed and the result-page report sent.
    void RewardGet(bool pIsMore);
    // Task progress after a rewarded video; nothing while the module is not accessible.
    void WatchRVSuccessfully();
    // The diamonds a win screen offers for a level, slowed near the current diamond task's target; 1000
    // when there is no unfinished diamond task.
    int GetRewardDiamondOfLevel(int pDiamond, int pLevel);
    // The HUD's module buttons and level bar (either may be absent); both are set up (shown or hidden) at
    // once.
    void SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar);
    // Opens the hub on its task part (0) or skin part (1).
    void Enter(int pPartIndex);
    // Closes the hub's top bar and hands the screen back.
    void Exit();
    // Shows a module toast while a module screen has the screen; otherwise nothing.
    void ShowTip(const std::string& pTipString);
    // Deletes the account on the service: false at once without a login answer; uploads stop only once
    // the service confirmed the deletion.
    void DeleteAccount(std::function<void(bool)> pDelResult);

    // The guide's actions on the hub's screens.
    void OpenGuideDaily();
    void ClaimGuideDaily();
    void CloseHub();

    // The screen manager among the module object's descendants (inactive ones included), found once.
    MMOUIManager* UIMgr();
    bool IsOn() const { return mIsOn; }

    // What the pop-up being shown is about, for the pop-up screens: the general bonus's kind, and the skin
    // and the pieces just added.
    MMOBonusType PendingBonusType() const { return mPendingBonusType; }
    int PendingSkinID() const { return mPendingSkinID; }
    int PendingSkinPieces() const { return mPendingSkinPieces; }
    // The bubble's click (the bubble screen calls it).
    void OnClickBubble();

    // The remote bonus-level list: the comma-separated pieces that are integers.
    static std::vector<int> BonusLevels();

    void OnApplicationFocus(bool hasFocus) override;
    // Paces the frames to real time under the development option.
    void Update() override;

private:
    static MMOConstConfig* Config();
    static bool IsEnabled();
    static bool KeepLoading();

    void SetIsOn(bool pIsOn);
    void RequestInitData(std::function<void()> pDelSyncDone);
    void OnLoadOver();
    void CheckMovie();
    void OnMovieOver();
    void CheckGuide();
    void ShowFirstFill();
    void ShowGuide();
    void OnGuideOver();
    void InitMMOUI();
    void PopVerifyInvitation();
    void RunStartOver();

    void HandlePerfect(bool pIsPerfect);
    void HandlePopBonus();
    void PopBonusGeneral(MMOBonusType pType, std::function<void()> pDelOver);
    void PopBonusInstall(std::function<void(bool)> pDelOver);
    void PopSkinPiece(std::function<void(bool)> pDelOver);
    // Opens a pop-up by name whose close runs `pDelOver` and then Exit; false when the module has none.
    bool OpenPop(std::string_view pName, std::function<void()> pDelOver);
    void EndOver();

    std::function<void()> mDelStartOver;
    std::function<void(bool)> mDelEndOver;
    engine::Ref<MMOUIManager> mUIMgr;
    engine::Ref<MMOBtns> mBtns;
    engine::Ref<MMOLevelBar> mLevelBar;
    // The intro movie while it plays: a second start of the game (the level's start hook) waits for it
    // instead of playing another one over it.
    engine::Ref<engine::GameObject> mMovie;
    bool mIsOn = false;
    MMOBonusType mPendingBonusType = MMOBonusType::LevelProgress;
    int mPendingSkinID = 0;
    int mPendingSkinPieces = 0;
    static inline engine::Ref<MMOModule> sInstance;
};
