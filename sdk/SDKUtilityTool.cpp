/*
 * Runs the game's start-up through a chain of callbacks and wraps the SDK's ads, events and
 * settings for the rest of the game. InitSDK wires the hooks and listeners, the SDK's answer
 * starts the reward module, and the module's init-over releases the stored continuation. Ad
 * requests pause the game, and a shared once-flag lets the first report alone run the caller's
 * callback and resume. SDK reports pass through OnMainThread before they touch the static fields,
 * which is why those are plain variables without locks.
 */
#include "sdk/SDKUtilityTool.h"

#include <any>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <system_error>

#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "framework/AudioManager.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/LogTool.h"
#include "sdk/MMOManager.h"
#include "rewards/MMOModule.h"
#include "sdk/Loom.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/SDKCommonConst.h"

namespace {

// Ties the static state to the engine's reset, since a class that is never instantiated has no
// destructor to clear it.
class SDKUtilityToolReset : public engine::EngineSystem {
public:
    void OnReset() override { SDKUtilityTool::ResetState(); }
};
// The initialiser runs during static initialisation, so the reset hook is in place without anyone
// calling a setup function. The bool exists just to give the lambda something to initialise.
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<SDKUtilityToolReset>());
    return true;
}();

// Queues `step` for the main thread's next frame (safe from any thread).
void PostToMainThread(std::function<void()> step) {
    // The step travels inside the closure, so the argument Loom passes along is an empty std::any
    // that the lambda ignores.
    Loom::QueueOnMainThread([step = std::move(step)](const std::any&) { step(); }, std::any());
}

// Runs `step` on the main thread: at once when already there, else at the next frame.
void OnMainThread(std::function<void()> step) {
    // On the main thread the step has finished by the time this returns; from another thread it
    // has merely been queued. Callers must work with both orders.
    if (Loom::IsMainThread())
        step();
    else
        PostToMainThread(std::move(step));
}

// Runs a caller's callback, logging what it throws, so that whatever comes after it (the resume of the
// game) still runs and nothing unwinds into the SDK's callback layer.
template <typename F, typename... Args>
void RunGuarded(const F& callback, Args... args) {
    // An empty callback is allowed and simply skipped, so callers may pass nullptr for a result
    // they do not need.
    if (!callback) return;
    try {
        callback(args...);
    } catch (const std::exception& e) {
        LogTool::LogError(std::string(SDKUtilityTool::CallbackFailedPrefix) + e.what());
    } catch (...) {
        LogTool::LogError(std::string(SDKUtilityTool::CallbackFailedPrefix) + "unknown error");
    }
}

// One ad request completes once, whichever of its reports comes first and from whatever thread.
using OnceFlag = std::shared_ptr<std::atomic<bool>>;
// Held by shared_ptr because std::function copies its lambda: every copy must see the same flag,
// or each could complete the request once.
OnceFlag NewOnceFlag() { return std::make_shared<std::atomic<bool>>(false); }
// exchange returns the old value in one atomic step: the first caller gets false back and so true
// from here, and every later caller gets false. A separate load and store would let two threads
// both win.
bool TakeOnce(const OnceFlag& flag) { return !flag->exchange(true); }

std::string BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

const std::vector<FunctionType>& SDKUtilityTool::UserSourceSwitches() {
    // Just wangz, bing and IP lead to an action in OnFunsSwitchCallback; results for the other two
    // are logged and go no further.
    static const std::vector<FunctionType> switches{FunctionType::Function_wangz, FunctionType::Function_bing,
                                                    FunctionType::Function_IP, FunctionType::Function_name,
                                                    FunctionType::Function_other1};
    return switches;
}

// Clears this class's own fields and leaves the hooks set by WireServices in place. Clearing the
// two once-guards matters: otherwise the next InitSDK would ignore the parameter report and never
// release the game's start-up.
void SDKUtilityTool::ResetState() {
    mWangZhuangType = WangZhuangType::Outcoin;
    IsInMMO = false;
    mUserSourceActive = false;
    mGameInitCallback = nullptr;
    mIsINIT = false;
    mIsIP = false;
    mIsGameInitDone = false;
    mIsCommonHandled = false;
}

// ---- Start-up ----

void SDKUtilityTool::InitSDK(std::function<void()> initCallback) {
    // The continuation, hooks and listeners are all set before the manager starts, because its
    // answer may lead straight to MMOInitCallback, which needs them.
    mGameInitCallback = std::move(initCallback);
    WireServices();
    ORXSDKManager* manager = ORXSDKManager::Instance();
    manager->SetGameFocusListener([](bool hasFocus) { OnMainThread([hasFocus] { OnGameFocus(hasFocus); }); });
    // The handling touches the saved progress and the bus: main thread only (the bridge delivers there).
    manager->SetORXCommonCallback([](CommonCallbackCode code, const std::string& msg) {
        OnMainThread([code, msg] { SdkCallback(code, msg); });
    });
    manager->InitSDK([] { InitMMOModule(); });
}

void SDKUtilityTool::WireServices() {
    UserInfo::mIsSDKInit = [] { return IsINIT(); };
    UserInfo::mGetOnlineBasicLevels = [] { return GetStringByOnline(ORXParamKey::OnlineBasicLevels); };
    // The element number is cast straight to SkillType, so it must be the number of a valid
    // enumerator for the logged name to mean anything.
    UserInfo::mMagicUnlockLogEvent = [](int element) {
        Magic_UnlockLogEvent(static_cast<SkillType>(element));
    };

    MMOManager::mIsUserSource = [] { return IsUserSource(); };
    // Hiding ends in RemoveNative, which takes no placement, so the name passed here has no effect
    // on what is removed.
    MMOManager::mHideNative = [](const std::string& placement) {
        ShowNative(false, nullptr, nullptr, placement);
    };
    MMOManager::mShowBanner = [](bool show, ORXBannerAlign align) { ShowBanner(show, align); };
    // No failure callback is supplied: when the video cannot be shown, `result` is not called and
    // the game just resumes.
    MMOManager::mPlayRewardAd = [](ORXRVPositionName placement, std::function<void(bool)> result) {
        PlayRewardAd(placement, std::move(result), nullptr);
    };
    MMOManager::mPlayInterstitialAd = [](ORXIVAdPositionName placement, IVType kind) {
        PlayInterstitialAd(placement, nullptr, kind);
    };
}

void SDKUtilityTool::OnGameFocus(bool hasFocus) {
    if (hasFocus)
        PlayBGMusic();
    else
        StopBGMusic();
}

// Runs when the SDK manager reports its start-up over. The order is switch settings, event hooks,
// Init, and then the function switches.
void SDKUtilityTool::InitMMOModule() {
    SetMMOActive();
    MMOModule* module = MMOModule::Instance();
    // Hooked before Init: with no loading screen the module releases the start-up inside Init.
    module->OnInvited.RemoveFunction(&OnMMOInvited);
    // Each handler is removed before it is added, so running this again leaves one subscription
    // instead of two and an event is not handled twice.
    module->OnInvited.AddFunction(&OnMMOInvited);
    module->OnEnter.RemoveFunction(&OnMMOEnter);
    module->OnEnter.AddFunction(&OnMMOEnter);
    module->OnExit.RemoveFunction(&OnMMOExit);
    module->OnExit.AddFunction(&OnMMOExit);
    module->Init(MMOManager::Instance(), [] { MMOInitCallback(); });
    // Asked after Init, so when Init releases the start-up at once, the game's continuation runs
    // before the switches have been requested. Later changes reach the game through the
    // ChangeOutcoin message.
    GetUserSource([](FunctionType type, bool res) { OnFunsSwitchCallback(type, res); });
}

void SDKUtilityTool::SetMMOActive() { MMOModule::Instance()->EnableMMO(false, true); }

void SDKUtilityTool::MMOInitCallback() {
    if (mIsGameInitDone) {
        LogTool::LogWarning(InitTwiceLine);
        return;
    }
    // Set before the continuation runs, so a second release arriving from inside it is turned
    // away, and a continuation that throws is not retried.
    mIsGameInitDone = true;
    try {
        if (mGameInitCallback) mGameInitCallback();
    } catch (const std::exception& e) {
        LogTool::LogError(std::string("SDKUtilityTool: the game's start-up failed: ") + e.what());
    } catch (...) {
        LogTool::LogError("SDKUtilityTool: the game's start-up failed");
    }
    // Reached even when the continuation threw, as both handlers above swallow the exception. The
    // module's game start thus always follows the first release.
    MMO_StartGame(nullptr);
}

bool SDKUtilityTool::IsUserSource() { return ChannelCheck(); }

bool SDKUtilityTool::ChannelCheck() {
    const AppChannel channel = ORXSDKManager::Instance()->GetChannel();
    // Both conditions are needed: GooglePlay with the flag set gives true, while another channel
    // with the flag set, or GooglePlay without it, gives false.
    if ((channel == AppChannel::AppStore_GB || channel == AppChannel::GooglePlay) && mUserSourceActive) {
        LogTool::LogError(std::string(UserSourcePrefix) + std::string(UserSourceYesText));
        return true;
    }
    LogTool::LogError(std::string(UserSourcePrefix) + std::string(UserSourceNoText));
    return false;
}

void SDKUtilityTool::GetUserSource(std::function<void(FunctionType, bool)> functionSwitchCallback) {
    LogTool::Log(GetUserSourceLine);
    // The handling belongs to the main thread (where the bridge delivers switch results).
    ORXSDKManager::Instance()->SetFunctionSwitchListener(
        UserSourceSwitches(), [callback = std::move(functionSwitchCallback)](FunctionType type, bool res) {
            // With an empty callback the result is dropped here, before anything is queued for the
            // main thread.
            if (!callback) return;
            OnMainThread([callback, type, res] { callback(type, res); });
        });
}

// Logs every switch, then routes it: the two user-source candidates go through the selection in
// GetUserSourceCallback, and the IP switch is stored directly.
void SDKUtilityTool::OnFunsSwitchCallback(FunctionType type, bool res) {
    LogTool::Log(std::string(FunctionSwitchPrefix) + engine::EnumName(type) + " = " + BoolText(res));
    switch (type) {
        case FunctionType::Function_wangz:
        case FunctionType::Function_bing:
            GetUserSourceCallback(type, res);
            break;
        case FunctionType::Function_IP:
            SetIP(res);
            break;
        default:
            break;
    }
}

void SDKUtilityTool::GetUserSourceCallback(FunctionType type, bool isActive) {
    const FunctionType selected =
        mWangZhuangType == WangZhuangType::Bingo ? FunctionType::Function_bing : FunctionType::Function_wangz;
    // Results of the switch that was not selected are ignored. With mWangZhuangType at Outcoin, a
    // Function_bing result of true changes nothing, while Function_wangz = true sets the flag.
    if (type != selected) return;
    // Stored before the message is sent, so a listener that calls IsUserSource in response sees
    // the new value. A result of false updates the flag without sending a message.
    mUserSourceActive = isActive;
    MMOModule::Instance()->LogMMOUser(isActive);
    if (isActive) EventUtil::SendMessage(UIEventID::ChangeOutcoin);
    LogTool::LogError(std::string(UserSourcePrefix) +
                      std::string(isActive ? UserSourceYesText : UserSourceNoText));
}

void SDKUtilityTool::SdkCallback(CommonCallbackCode code, const std::string& msg) {
    // The first success or failure wins. Other codes leave the flag alone, so they do not use up
    // the single report.
    if (mIsCommonHandled) return;
    switch (code) {
        case CommonCallbackCode::FirebaseOnlineParamGet_Failed:
            mIsCommonHandled = true;
            FirebaseOnlineParamGet_Failed(msg);
            break;
        case CommonCallbackCode::FirebaseOnlineParamGet_Succ:
            mIsCommonHandled = true;
            FirebaseOnlineParamGet_Succ(msg);
            break;
        default:
            break;
    }
}

// Leaves mIsINIT false and puts a new player in group A without reading the remote group.
void SDKUtilityTool::FirebaseOnlineParamGet_Failed(const std::string& msg) {
    LogTool::Log(std::string(ParamsFailedPrefix) + msg);
    AutoIVLogEvent(false);
    ABTestSetGroup(true);
}

void SDKUtilityTool::FirebaseOnlineParamGet_Succ(const std::string& msg) {
    LogTool::Log(std::string(ParamsArrivedPrefix) + msg);
    // Set before the events so that IsINIT already answers true for whatever runs from here on.
    mIsINIT = true;
    AutoIVLogEvent(true);
    // Group 0 is A and any other number is B: a value of 2, for instance, logs ABTest_GroupB.
    ABTestSetGroup(GetIntByOnline(ORXParamKey::ABTest_Group) == 0);
}

void SDKUtilityTool::AutoIVLogEvent(bool isGet) {
    ORXSDKManager::Instance()->LogEvent(std::string(isGet ? ParamsArrivedEventName : ParamsFailedEventName));
}

void SDKUtilityTool::ABTestSetGroup(bool isA) {
    // Only a new player is assigned a group. The mark is cleared before the event is logged, so a
    // later call in the same state logs no second group.
    if (!UserInfo::IsNewPlyaer()) return;
    UserInfo::SetIsNewPlyaer(false);
    ABTestSetGroupLogEvent(isA);
}

void SDKUtilityTool::ABTestSetGroupLogEvent(bool isA) {
    ORXSDKManager::Instance()->LogEvent(std::string(isA ? ABTestGroupAEventName : ABTestGroupBEventName));
}

void SDKUtilityTool::OnMMOEnter() {
    // Sent before the flag changes: a handler running inside SendMessage still reads the old
    // IsInMMO and should take the new state from the message's bool. OnMMOExit keeps the same
    // order.
    EventUtil::SendMessage(GameEventID::EnterMMO, std::any(true));
    IsInMMO = true;
}

void SDKUtilityTool::OnMMOExit() {
    EventUtil::SendMessage(GameEventID::EnterMMO, std::any(false));
    IsInMMO = false;
}

void SDKUtilityTool::OnMMOInvited() { EventUtil::SendMessage(UIEventID::ChangeOutcoin); }

// ---- Ads ----

void SDKUtilityTool::StopBGMusic() {
    AudioManager::StopBackground();
    engine::Time::SetTimeScale(0.0f);
}

// Sets the scale to exactly 1, whatever it was before the pause. Stops are not counted, so one
// call here undoes any number of them.
void SDKUtilityTool::PlayBGMusic() {
    AudioManager::ResumePlayBackground();
    engine::Time::SetTimeScale(1.0f);
}

void SDKUtilityTool::PlayInterstitialAd(ORXIVAdPositionName adPos, std::function<void()> callback,
                                        IVType IvType) {
    if (!UserInfo::IsAD()) {
        RunGuarded(callback);
        return;
    }
    LogTool::Log(std::string(PlayIVPrefix) + engine::EnumName(adPos));
    // The caller's callback first, then the resume; once, on the main thread.
    auto chain = [once = NewOnceFlag(), callback = std::move(callback)] {
        if (!TakeOnce(once)) return;
        OnMainThread([callback] {
            RunGuarded(callback);
            PlayBGMusic();
        });
    };
    // Pausing must come before the request: if the SDK reported the end inside the call, a later
    // pause would undo the resume and leave the game stopped.
    StopBGMusic();
    // The ad kind is converted by number, so IVType and IVADType must keep matching values.
    ORXSDKManager::Instance()->ShowInterstitialAd(adPos, std::move(chain),
                                                  static_cast<IVADType>(static_cast<int>(IvType)));
}

void SDKUtilityTool::PlayRewardAd(ORXRVPositionName posInfo, std::function<void(bool)> rewardSuccCallback,
                                  std::function<void()> rewardFailedCallback) {
    // The caller hears the result first; an earned reward then counts as a watched video for the module.
    auto report = [rewardSuccCallback](bool isReward) {
        RunGuarded(rewardSuccCallback, isReward);
        if (isReward) MMOModule::Instance()->WatchRVSuccessfully();
    };
    if (!UserInfo::IsAD()) {
        // With ads off the player is granted the reward without a video, and the module still
        // counts it as watched.
        report(true);
        return;
    }
    LogTool::Log(std::string(PlayRVPrefix) + engine::EnumName(posInfo));
    // The result and the show failure share one flag: a request completes once, either way.
    OnceFlag once = NewOnceFlag();
    // Runs for a result of true or false. If the failure chain has already taken the flag, this
    // does nothing, so the caller hears from one of its two callbacks at most.
    auto resultChain = [once, report](bool isReward) {
        if (!TakeOnce(once)) return;
        OnMainThread([report, isReward] {
            report(isReward);
            PlayBGMusic();
        });
    };
    auto failureChain = [once, failed = std::move(rewardFailedCallback)] {
        if (!TakeOnce(once)) return;
        OnMainThread([failed] {
            RunGuarded(failed);
            PlayBGMusic();
        });
    };
    StopBGMusic();
    ORXSDKManager::Instance()->ShowRewardAd(posInfo, std::move(resultChain), std::move(failureChain), true);
}

void SDKUtilityTool::ShowBanner(bool isActive, ORXBannerAlign align) {
    // Asking to show with ads off takes the hide branch, so a banner left from before ads were
    // turned off goes away too.
    if (isActive && UserInfo::IsAD())
        ORXSDKManager::Instance()->ShowBanner(align);
    else
        ORXSDKManager::Instance()->HideBanner();
}

void SDKUtilityTool::ShowNative(bool isActive, engine::RectTransform* rect, engine::Camera* pCam,
                                const std::string& pAdPos) {
    if (isActive && UserInfo::IsAD())
        ORXSDKManager::Instance()->ShowNative(rect, pCam, pAdPos);
    else
        ORXSDKManager::Instance()->RemoveNative();
}

// Not a pure query: with ads off it also removes a native ad that may still be on screen.
bool SDKUtilityTool::IsCanShowNative() {
    if (UserInfo::IsAD()) return ORXSDKManager::Instance()->IsReadyNativeAd();
    ORXSDKManager::Instance()->RemoveNative();
    return false;
}

// Reports SDK readiness alone; whether ads are off is checked in PlayInterstitialAd.
bool SDKUtilityTool::IsCanShowIV() { return ORXSDKManager::Instance()->IsReadyInterstitialAd(); }

// ---- Analytics ----

void SDKUtilityTool::GameStartLogEvent(int curLevelValue) {
    ORXSDKManager::Instance()->LevelStart(curLevelValue);
}

void SDKUtilityTool::GameSuccessLogEvent(int curLevelValue) {
    ORXSDKManager::Instance()->LevelEnd(curLevelValue, StageResult::StageSucc);
}

void SDKUtilityTool::GameFailLogEvent(int curLevelValue) {
    ORXSDKManager::Instance()->LevelEnd(curLevelValue, StageResult::StageFail);
}

void SDKUtilityTool::Game2HomeLogEvent(int curLevelValue) {
    ORXSDKManager::Instance()->LevelEnd(curLevelValue, StageResult::StageBack);
}

void SDKUtilityTool::GameDrawLineLogEvent(int curLevelValue) {
    ORXSDKManager::Instance()->LogEvent(std::string(DrawLineEventName), std::string(SDKCommonConst::Level),
                                        std::to_string(curLevelValue));
}

// A replay is logged as a plain event, unlike success, failure and going home, which end the level
// through LevelEnd.
void SDKUtilityTool::GameReplayLogEvent(int curLevelValue) {
    ORXSDKManager::Instance()->LogEvent(std::string(SDKCommonConst::LevelRetry),
                                        std::string(SDKCommonConst::Level), std::to_string(curLevelValue));
}

void SDKUtilityTool::Magic_UnlockLogEvent(SkillType skillType) {
    const std::string name = engine::EnumName(skillType);
    LogTool::Log(std::string(MagicUnlockPrefix) + name);
    ORXSDKManager::Instance()->LogEvent(std::string(MagicEventName), std::string(MagicKey), name);
}

// Uses the same event name and key as Magic_UnlockLogEvent; the enumerator's name is the value
// that differs.
void SDKUtilityTool::Magic_UsedLogEvent(BlendSkillType skillType) {
    const std::string name = engine::EnumName(skillType);
    LogTool::Log(std::string(MagicUsedPrefix) + name);
    ORXSDKManager::Instance()->LogEvent(std::string(MagicEventName), std::string(MagicKey), name);
}

void SDKUtilityTool::RewardAdBtnLogEvent(ORXRVPositionName posInfo) {
    ORXSDKManager::Instance()->LogEvent(std::string(SDKCommonConst::RvAdButtonShow),
                                        std::string(SDKCommonConst::AdPosition), engine::EnumName(posInfo));
}

void SDKUtilityTool::Review() { LogTool::Log(ReviewLine); }

void SDKUtilityTool::MoreGame() {
    LogTool::Log(MoreGameLine);
    ORXSDKManager::Instance()->OpenMoreGame();
}

// ---- Remote configuration ----

int SDKUtilityTool::GetIntByOnline(ORXParamKey configKey) {
    return ORXSDKManager::Instance()->GetConfigInt(configKey);
}

bool SDKUtilityTool::GetBoolByOnline(ORXParamKey configKey) { return GetIntByOnline(configKey) == 1; }

float SDKUtilityTool::GetFloatByOnline(ORXParamKey configKey) {
    // `view` points into this string, so it must live until the end of the method; the warning
    // also quotes it untrimmed.
    const std::string text = GetStringByOnline(configKey);
    std::string_view view(text);
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!view.empty() && isSpace(view.front())) view.remove_prefix(1);
    while (!view.empty() && isSpace(view.back())) view.remove_suffix(1);
    // from_chars rejects a leading plus, so one is dropped: "+1.5" becomes 1.5. "+-5" keeps its
    // plus and fails, instead of being read as -5.
    if (view.size() > 1 && view.front() == '+' && view[1] != '-') view.remove_prefix(1);
    float value = 0.0f;
    // from_chars reads the C locale's form whatever the process locale is.
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // The whole text must be used up: "1.5x" and "1,5" stop early and give 0. A value too large
    // for float sets the error, and isfinite turns away "inf" and "nan", which from_chars accepts.
    if (view.empty() || error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) {
        LogTool::LogWarning(std::string(BadFloatPrefix) + engine::EnumName(configKey) + ": \"" + text + "\"");
        return 0.0f;
    }
    return value;
}

std::string SDKUtilityTool::GetStringByOnline(ORXParamKey configKey) {
    return ORXSDKManager::Instance()->GetConfigStr(configKey);
}

// ---- Reward-module forwards ----

void SDKUtilityTool::MMO_StartGame(std::function<void()> pDelStartOver) {
    // The callback may be empty on this path: MMOInitCallback passes nullptr.
    MMOModule::Instance()->StartGame(std::move(pDelStartOver));
}

void SDKUtilityTool::MMO_EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) {
    MMOModule::Instance()->EndGame(std::move(pDelEndOver), pIsPerfect);
}

void SDKUtilityTool::MMO_RewardGet(bool IsRewardGet) { MMOModule::Instance()->RewardGet(IsRewardGet); }

void SDKUtilityTool::MMO_SetMMOUI(MMOBtns* pBtns, MMOLevelBar* pLevelBar) {
    MMOModule::Instance()->SetMMOUI(pBtns, pLevelBar);
}

void SDKUtilityTool::MMO_ShowTip(const std::string& tipStr) { MMOModule::Instance()->ShowTip(tipStr); }

void SDKUtilityTool::MMO_DeleteAccount(std::function<void(bool)> callback) {
    MMOModule::Instance()->DeleteAccount(std::move(callback));
}

bool SDKUtilityTool::MMO_IsAccessible() { return MMOModule::Instance()->IsAccessible(); }

// The key and level come from the saved progress at the moment of the call, so the answer follows
// the player's current UserInfo values.
int SDKUtilityTool::GetRewardDiamondOfLevel() {
    return MMOModule::Instance()->GetRewardDiamondOfLevel(UserInfo::Key(), UserInfo::MMOLevel());
}
