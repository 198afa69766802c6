#pragma once
// The game's one door to the publisher SDK (a static class, never instantiated): starts the SDK and
// holds the game's own start-up until the SDK has answered and the reward module's loading screen lets
// it go; pauses the game around interstitials and rewarded videos; sends the game's analytics events;
// reads remote configuration; and forwards to the reward module. Main thread only: reports that the SDK
// delivers on its own threads are handed to the main thread before they touch the game.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/BlendSkillType.h"
#include "sdk/ORXParams.h"
#include "sdk/ORXSDKEnums.h"
#include "common/SkillType.h"
#include "sdk/WangZhuangType.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class MMOBtns;
class MMOLevelBar;

class SDKUtilityTool {
public:
    SDKUtilityTool() = delete;

    // ---- Log texts ----
    static constexpr std::string_view UserSourcePrefix = "SDKUtilityTool: user source: ";
    static constexpr std::string_view UserSourceYesText = "user-source player";
    static constexpr std::string_view UserSourceNoText = "not a user-source player";
    static constexpr std::string_view GetUserSourceLine =
        "SDKUtilityTool: asking the SDK for its function switches";
    static constexpr std::string_view FunctionSwitchPrefix = "SDKUtilityTool: function switch ";
    static constexpr std::string_view ParamsArrivedPrefix = "SDKUtilityTool: remote parameters arrived: ";
    static constexpr std::string_view ParamsFailedPrefix = "SDKUtilityTool: remote parameters failed: ";
    static constexpr std::string_view InitTwiceLine =
        "SDKUtilityTool: the start-up was released again; the game's start-up already ran";
    static constexpr std::string_view PlayIVPrefix = "SDKUtilityTool: interstitial at ";
    static constexpr std::string_view PlayRVPrefix = "SDKUtilityTool: rewarded video at ";
    static constexpr std::string_view CallbackFailedPrefix =
        "SDKUtilityTool: an ad completion callback failed: ";
    static constexpr std::string_view MagicUnlockPrefix = "SDKUtilityTool: magic unlocked: ";
    static constexpr std::string_view MagicUsedPrefix = "SDKUtilityTool: magic used: ";
    static constexpr std::string_view ReviewLine = "SDKUtilityTool: review";
    static constexpr std::string_view MoreGameLine = "SDKUtilityTool: more games";
    static constexpr std::string_view BadFloatPrefix = "SDKUtilityTool: not a number for ";

    // ---- Analytics event names and keys of the facade ----
    static constexpr std::string_view ParamsArrivedEventName = "Online_Param_Get";
    static constexpr std::string_view ParamsFailedEventName = "Online_Param_Failed";
    static constexpr std::string_view ABTestGroupAEventName = "ABTest_GroupA";
    static constexpr std::string_view ABTestGroupBEventName = "ABTest_GroupB";
    static constexpr std::string_view DrawLineEventName = "Level_DrawLine";
    static constexpr std::string_view MagicEventName = "Magic";
    static constexpr std::string_view MagicKey = "magic_type";

    // The switches asked of the SDK at start-up, in this order.
    static const std::vector<FunctionType>& UserSourceSwitches();

    // Which switch drives the user-source flag (nothing assigns it: Outcoin).
    static inline WangZhuangType mWangZhuangType = WangZhuangType::Outcoin;
    // True between the reward module's enter and exit events.
    static inline bool IsInMMO = false;
    // The last value of the selected switch; the debug options page writes it directly.
    static inline bool mUserSourceActive = false;

    // ---- Start-up ----
    // Stores the game's start-up continuation, registers the focus listener and the common callback and
    // starts the native SDK (once per run). When the SDK answers, well or not, the reward module is
    // switched (enable off, keep-loading on) and started; its loading screen's init-over runs
    // `initCallback` once, on the main thread.
    static void InitSDK(std::function<void()> initCallback);
    // The player counts as a user-source player: a store channel (AppStore_GB, GooglePlay) and the flag
    // set. Every read writes an error-level line saying which.
    static bool IsUserSource();
    static void SetIsUserSource(bool value) { mUserSourceActive = value; }
    // The SDK reported that the remote parameters arrived.
    static bool IsINIT() { return mIsINIT; }
    // The last Function_IP value.
    static bool IsIP() { return mIsIP; }
    // Asks the SDK for the function switches; `functionSwitchCallback` hears each result on the main
    // thread.
    static void GetUserSource(std::function<void(FunctionType, bool)> functionSwitchCallback);
    static void ABTestSetGroupLogEvent(bool isA);
    static void AutoIVLogEvent(bool isGet);

    // ---- Ads ----
    // An interstitial: the game pauses (music stopped, time scale 0) until the SDK reports its end, then
    // `callback` runs once and the game resumes. With ads off `callback` runs at once without a pause.
    static void PlayInterstitialAd(ORXIVAdPositionName adPos, std::function<void()> callback,
                                   IVType IvType = IVType::IV1);
    // A rewarded video, paused like an interstitial: `rewardSuccCallback(isReward)` runs once with the
    // SDK's reward flag (an earned reward also tells the reward module), or `rewardFailedCallback` once
    // when the video could not be shown; then the game resumes. With ads off the result is true at once.
    static void PlayRewardAd(ORXRVPositionName posInfo, std::function<void(bool)> rewardSuccCallback,
                             std::function<void()> rewardFailedCallback);
    static void ShowBanner(bool isActive, ORXBannerAlign align);
    static void ShowNative(bool isActive, engine::RectTransform* rect, engine::Camera* pCam,
                           const std::string& pAdPos);
    static bool IsCanShowNative();
    static bool IsCanShowIV();

    // ---- Analytics ----
    static void GameStartLogEvent(int curLevelValue);
    static void GameSuccessLogEvent(int curLevelValue);
    static void GameFailLogEvent(int curLevelValue);
    static void Game2HomeLogEvent(int curLevelValue);
    static void GameDrawLineLogEvent(int curLevelValue);
    static void GameReplayLogEvent(int curLevelValue);
    static void Magic_UnlockLogEvent(SkillType skillType);
    static void Magic_UsedLogEvent(BlendSkillType skillType);
    static void RewardAdBtnLogEvent(ORXRVPositionName posInfo);
    // Only a log line: the game asks for no review prompt.
    static void Review();
    static void MoreGame();

    // ---- Remote configuration ----
    static int GetIntByOnline(ORXParamKey configKey);
    // True exactly when the integer value is 1.
    static bool GetBoolByOnline(ORXParamKey configKey);
    // The text value read as a decimal number in the C locale; 0 (logged) when it is not one.
    static float GetFloatByOnline(ORXParamKey configKey);
    static std::string GetStringByOnline(ORXParamKey configKey);

    // ---- Reward-module forwards ----
    static void MMO_StartGame(std::function<void()> pDelStartOver);
    static void MMO_EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect);
    static void MMO_RewardGet(bool IsRewardGet);
    static void MMO_SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar);
    static void MMO_ShowTip(const std::string& tipStr);
    static void MMO_DeleteAccount(std::function<void(bool)> callback);
    static bool MMO_IsAccessible();
    static int GetRewardDiamondOfLevel();

    // Back to the state before InitSDK (the engine's reset calls this).
    static void ResetState();

private:
    static void InitMMOModule();
    static void SetMMOActive();
    static void MMOInitCallback();
    static void SdkCallback(CommonCallbackCode code, const std::string& msg);
    static void FirebaseOnlineParamGet_Succ(const std::string& msg);
    static void FirebaseOnlineParamGet_Failed(const std::string& msg);
    static void ABTestSetGroup(bool isA);
    static void OnFunsSwitchCallback(FunctionType type, bool res);
    static void GetUserSourceCallback(FunctionType type, bool isActive);
    static void SetIP(bool isActive) { mIsIP = isActive; }
    static bool ChannelCheck();
    static void OnMMOEnter();
    static void OnMMOExit();
    static void OnMMOInvited();
    static void StopBGMusic();
    static void PlayBGMusic();
    static void OnGameFocus(bool hasFocus);
    // Hands the game's services that live below this facade (saved progress, the module's agent) their
    // hooks into it.
    static void WireServices();

    static inline std::function<void()> mGameInitCallback;
    static inline bool mIsINIT = false;
    static inline bool mIsIP = false;
    // The game's start-up ran (it runs once, whatever the module reports afterwards).
    static inline bool mIsGameInitDone = false;
    // The common report was handled (it is handled once).
    static inline bool mIsCommonHandled = false;
};
