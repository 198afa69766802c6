/*
 * Each override reports itself to Trace first and then gives its fixed answer, so a derived
 * back-end that replaces Trace sees the calls in the order they were made. Ad requests end through
 * ORXSDKCallback, which holds the game's callbacks; the game must register its callback there
 * before it asks for the ad, or there is nothing to complete. The proxy setters trace whether they
 * got an object and keep nothing. Window focus takes another path: the engine's focus event goes
 * to ForwardWindowFocus, and from there to ORXSDKCallback as a pause or a resume.
 */
#include "sdk/ORXNativeInterfaceDefault.h"

#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKConst.h"

namespace {
// Runs a callback on the caller's stack and turns whatever it throws into a log line, so the code
// that called the SDK never sees the exception. An empty callback is skipped, because calling an
// empty std::function would itself throw.
template <typename F, typename... Args>
void RunGuarded(const char* what, F&& callback, Args&&... args) {
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        engine::Log::Format(engine::LogLevel::Error, "ORXNativeInterfaceDefault: the ", what,
                            " callback failed: ", e.what());
    } catch (...) {
        engine::Log::Format(engine::LogLevel::Error, "ORXNativeInterfaceDefault: the ", what,
                            " callback failed");
    }
}
}  // namespace

// Both run at once on the caller's (main) thread: the request is over before the call returns.
void ORXNativeInterfaceDefault::CompleteInterstitial() { ORXSDKCallback::RunInterstitialCallback(); }

// Completes the latest rewarded request with false. Taking the request empties both of its slots,
// so the show-failed callback is dropped without being run; when no request is pending, nothing
// runs.
void ORXNativeInterfaceDefault::CompleteRewardNotEarned() { ORXSDKCallback::RunRewardCallback(false); }

void ORXNativeInterfaceDefault::LevelEnd(const std::string& _levelId, StageResult _stageResult) {
    // The arguments are views of the caller's values and live only for this call, so a Trace
    // override that wants to keep them must call ToText before it returns. Pass a std::string and
    // not a literal: a bare const char* would pick the bool constructor.
    Trace("LevelEnd", {_levelId, _stageResult});
}
void ORXNativeInterfaceDefault::SetUserSourceCallback(
    std::shared_ptr<AndroidORXUserSourceCalllbackWithCampaignName> p) {
    // Traced under a longer name than the method's, which tells this overload apart from the one
    // that traces "SetUserSourceCallback".
    Trace("SetUserSourceCallbackWithCampaignName", {p});
}
void ORXNativeInterfaceDefault::SetRewardAdCallback(std::shared_ptr<AndroidRewardADORXAdCallback> p) {
    Trace("SetRewardAdCallback", {p});
}
void ORXNativeInterfaceDefault::showRewardAd(const std::string& _adPos, int _itemCount,
                                             const std::map<std::string, std::string>& _extraEvent) {
    Trace("showRewardAd", {_adPos, _itemCount, _extraEvent});
    // Must follow Trace: the reward callback runs inside this call and may call the SDK again, and
    // those calls should be traced after the request that led to them.
    CompleteRewardNotEarned();
}
void ORXNativeInterfaceDefault::setVideoAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> p) {
    Trace("setVideoAdCallback", {p});
}
void ORXNativeInterfaceDefault::RemoveNotification(const std::string& notiId) {
    Trace("RemoveNotification", {notiId});
}
void ORXNativeInterfaceDefault::SetPluginSDKVersion(const std::string& v) { Trace("SetPluginSDKVersion", {v}); }
void ORXNativeInterfaceDefault::SetFunctionSwitchCalllback(const std::vector<FunctionType>& keys,
                                                           std::shared_ptr<AndroidFunctionSwitchCalllback> p) {
    Trace("SetFunctionSwitchCalllback", {keys, p});
}
void ORXNativeInterfaceDefault::ShareTxt(const std::string& t) { Trace("ShareTxt", {t}); }
void ORXNativeInterfaceDefault::showBannerAd(ORXBannerAlign pos) { Trace("showBannerAd", {pos}); }
bool ORXNativeInterfaceDefault::isVideoAdReady() {
    Trace("isVideoAdReady", {});
    return false;
}
void ORXNativeInterfaceDefault::showInterstitialAd() {
    Trace("showInterstitialAd", {});
    // Ends the oldest waiting interstitial request, which is this one when no earlier request is
    // still open. The game's callback has run by the time this method returns.
    CompleteInterstitial();
}
void ORXNativeInterfaceDefault::hideBannerAd() { Trace("hideBannerAd", {}); }
void ORXNativeInterfaceDefault::onEvent(const std::string& n, const std::string& k, const std::string& v) {
    Trace("onEvent", {n, k, v});
}
// The key is traced but not looked up: GetConfigInt("BonusDiamond", 5000) answers 5000, and an
// unknown key is answered in the same way.
int ORXNativeInterfaceDefault::GetConfigInt(const std::string& _key, int _default) {
    Trace("GetConfigInt", {_key, _default});
    return _default;
}
void ORXNativeInterfaceDefault::RemoveAllNotifications() { Trace("RemoveAllNotifications", {}); }
void ORXNativeInterfaceDefault::SetLogEnable(bool e) { Trace("SetLogEnable", {e}); }
// Readiness does not gate requests: a showRewardAd made in spite of this answer is still
// completed, as not earned.
bool ORXNativeInterfaceDefault::isRewardAdReady() {
    Trace("isRewardAdReady", {});
    return false;
}
void ORXNativeInterfaceDefault::showInterstitialAd(const std::string& _adPos, IVADType t) {
    Trace("showInterstitialAd", {_adPos, t});
    CompleteInterstitial();
}
void ORXNativeInterfaceDefault::LevelStart(const std::string& l) { Trace("LevelStart", {l}); }
void ORXNativeInterfaceDefault::dialogTips(const std::string& t, const std::string& c) {
    Trace("dialogTips", {t, c});
}
void ORXNativeInterfaceDefault::RemoveNativeAd() { Trace("RemoveNativeAd", {}); }
bool ORXNativeInterfaceDefault::isInterstitialAdReady() {
    Trace("isInterstitialAdReady", {});
    return false;
}
std::string ORXNativeInterfaceDefault::GetConfigString(const std::string& _key, const std::string& _default) {
    Trace("GetConfigString", {_key, _default});
    return _default;
}
void ORXNativeInterfaceDefault::loadVideoAD() { Trace("loadVideoAD", {}); }
void ORXNativeInterfaceDefault::OpenUserTermURL() { Trace("OpenUserTermURL", {}); }
// Without a device SDK the window is the device: its focus changes are reported as the SDK's pause and
// resume, so the game stops its music and time while it is in the background.
void ORXNativeInterfaceDefault::SetGameFocusListener(std::function<void(bool)> _gameFocusAction) {
    // The argument list is empty because a trace argument has no form for a std::function.
    Trace("SetGameFocusListener", {});
    ORXNativeInterface::SetGameFocusListener(std::move(_gameFocusAction));
    // Removing before adding keeps a single registration however often a listener is set; with
    // two, one focus change would be reported to the game twice.
    engine::Engine::focusChanged().RemoveFunction(&ForwardWindowFocus);
    engine::Engine::focusChanged().AddFunction(&ForwardWindowFocus);
}

// A static function, so that its address identifies the same registration at each removal. The
// game's listener is not called from here: OnPause and OnResume log the change and post the call
// to the main-thread queue.
void ORXNativeInterfaceDefault::ForwardWindowFocus(bool focused) {
    if (focused) ORXSDKCallback::OnResume();
    else ORXSDKCallback::OnPause();
}
void ORXNativeInterfaceDefault::onEvent(const std::string& n, const std::string& k1, const std::string& v1,
                                        const std::string& k2, const std::string& v2) {
    // The onEvent overloads share one trace name; a hook tells them apart by the number and kind
    // of arguments, here five texts.
    Trace("onEvent", {n, k1, v1, k2, v2});
}
void ORXNativeInterfaceDefault::OpenMoreGame() { Trace("OpenMoreGame", {}); }
void ORXNativeInterfaceDefault::OpenPrivacyURL() { Trace("OpenPrivacyURL", {}); }
void ORXNativeInterfaceDefault::openWebUrl(const std::string& u) { Trace("openWebUrl", {u}); }
void ORXNativeInterfaceDefault::OpenPolicyPop() { Trace("OpenPolicyPop", {}); }
void ORXNativeInterfaceDefault::toast(const std::string& c) { Trace("toast", {c}); }
void ORXNativeInterfaceDefault::showRewardAd(const std::string& _adPos, int _itemCount) {
    // Traces two arguments where the overload with extra events traces three, so a hook can see
    // which one the game called.
    Trace("showRewardAd", {_adPos, _itemCount});
    CompleteRewardNotEarned();
}
void ORXNativeInterfaceDefault::SetShowSDKToast(bool t) { Trace("SetShowSDKToast", {t}); }
void ORXNativeInterfaceDefault::onEvent(const std::string& n, const std::map<std::string, std::string>& kv) {
    Trace("onEvent", {n, kv});
}
void ORXNativeInterfaceDefault::onEvent(const std::string& n) { Trace("onEvent", {n}); }
void ORXNativeInterfaceDefault::loadRewardAD() { Trace("loadRewardAD", {}); }
bool ORXNativeInterfaceDefault::GetConfigBool(const std::string& _key, bool _default) {
    Trace("GetConfigBool", {_key, _default});
    return _default;
}
void ORXNativeInterfaceDefault::openUrlBrowser(const std::string& u) { Trace("openUrlBrowser", {u}); }
bool ORXNativeInterfaceDefault::isBannerAdReady() {
    Trace("isBannerAdReady", {});
    return false;
}
// Only traced: unlike showRewardAd, it completes no request.
void ORXNativeInterfaceDefault::showVideoAd(const std::string& p, int n) { Trace("showVideoAd", {p, n}); }
void ORXNativeInterfaceDefault::SetBannerAdCallback(std::shared_ptr<AndroidBannerADORXAdCallback> p) {
    Trace("SetBannerAdCallback", {p});
}
std::string ORXNativeInterfaceDefault::GetChannel() {
    Trace("GetChannel", {});
    // The same no-value text that ORXProperties stores for a key without '=', so callers compare
    // with that constant and not with an empty string.
    return std::string(ORXSDKConst::NoValue);
}
void ORXNativeInterfaceDefault::Review() { Trace("Review", {}); }
void ORXNativeInterfaceDefault::Init(std::function<void()> _initCallback) {
    Trace("Init", {});
    // Runs before Init returns, so whatever the callback uses must be set up before Init is
    // called. The callback comes straight from the parameter; the init slot in ORXSDKCallback is
    // not involved.
    RunGuarded("init", _initCallback);
}
// The listener is dropped on return, together with anything it captured.
void ORXNativeInterfaceDefault::SetRewardClickListener(std::function<void()>) {
    Trace("SetRewardClickListener", {});
}
void ORXNativeInterfaceDefault::shake(int t, float i) { Trace("shake", {t, i}); }
bool ORXNativeInterfaceDefault::IsReadyNativeAd() {
    Trace("IsReadyNativeAd", {});
    return false;
}
void ORXNativeInterfaceDefault::loadInterstitialAD() { Trace("loadInterstitialAD", {}); }
void ORXNativeInterfaceDefault::setInterstitalAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> p) {
    Trace("setInterstitalAdCallback", {p});
}
void ORXNativeInterfaceDefault::SetUserSourceCallback(std::shared_ptr<AndroidORXUserSourceCalllback> p) {
    Trace("SetUserSourceCallback", {p});
}
void ORXNativeInterfaceDefault::LogTrackingEvent(TrackingEventType t) { Trace("LogTrackingEvent", {t}); }
void ORXNativeInterfaceDefault::SetSDKCommonCallback(std::shared_ptr<AndroidORXCommonCalllback> p) {
    Trace("SetSDKCommonCallback", {p});
}
// The rectangle and the camera are not read, so null pointers make no difference. Only the
// position is traced; a raw pointer in the list would turn into a bool argument.
void ORXNativeInterfaceDefault::ShowNativeAd(engine::RectTransform*, engine::Camera*, const std::string& pAdPos) {
    Trace("ShowNativeAd", {pAdPos});
}
void ORXNativeInterfaceDefault::RegistNotification(const std::string& notiId, const std::string& body,
                                                   const std::string& fireDate, int badge, const std::string& title,
                                                   const std::string& subTitle) {
    Trace("RegistNotification", {notiId, body, fireDate, badge, title, subTitle});
}
void ORXNativeInterfaceDefault::RegistAPNS() { Trace("RegistAPNS", {}); }
void ORXNativeInterfaceDefault::cancelShake() { Trace("cancelShake", {}); }
void ORXNativeInterfaceDefault::pushMsg() { Trace("pushMsg", {}); }
