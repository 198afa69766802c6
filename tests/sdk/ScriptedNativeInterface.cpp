#include "ScriptedNativeInterface.h"

#include <locale>
#include <sstream>
#include <thread>

#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXUtils.h"

namespace {
// Argument texts: strings as they are, numbers in the C locale, enums as their integer (their wire form).
void Put(std::ostream& out, const std::string& v) { out << v; }
void Put(std::ostream& out, int v) { out << v; }
void Put(std::ostream& out, float v) { out << v; }
void Put(std::ostream& out, bool v) { out << (v ? "true" : "false"); }
template <typename E>
requires std::is_enum_v<E>
void Put(std::ostream& out, E v) { out << static_cast<int>(v); }
template <typename P>
void Put(std::ostream& out, const std::shared_ptr<P>& v) {
    out << (v ? "proxy" : "null");
}
void Put(std::ostream& out, const std::vector<FunctionType>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) out << (i ? "+" : "") << engine::EnumName(keys[i]);
}
void Put(std::ostream& out, const std::map<std::string, std::string>& map) {
    out << "{";
    bool first = true;
    for (const auto& [k, v] : map) {
        out << (first ? "" : ",") << k << "=" << v;
        first = false;
    }
    out << "}";
}
}  // namespace

template <typename... Args>
void ScriptedNativeInterface::Record(const char* op, const Args&... args) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << op << "(";
    int i = 0;
    ((out << (i++ ? ", " : ""), Put(out, args)), ...);
    (void)i;
    out << ")";
    std::lock_guard lock(mLock);
    mCalls.push_back(out.str());
}

std::vector<std::string> ScriptedNativeInterface::Calls() const {
    std::lock_guard lock(mLock);
    return mCalls;
}

std::vector<std::string> ScriptedNativeInterface::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

std::string ScriptedNativeInterface::LastCall() const {
    std::lock_guard lock(mLock);
    return mCalls.empty() ? std::string() : mCalls.back();
}

void ScriptedNativeInterface::ClearCalls() {
    std::lock_guard lock(mLock);
    mCalls.clear();
}

void ScriptedNativeInterface::DeliverInitSuccess() { ORXSDKCallback::OnInitSuccess(); }
void ScriptedNativeInterface::DeliverInitFail() { ORXSDKCallback::OnInitFail(); }
void ScriptedNativeInterface::DeliverPause() { ORXSDKCallback::OnPause(); }
void ScriptedNativeInterface::DeliverResume() { ORXSDKCallback::OnResume(); }
void ScriptedNativeInterface::DeliverInterstitialClosed() { ORXSDKCallback::OnInterstitialClosed(); }
void ScriptedNativeInterface::DeliverInterstitialShowFail(int code) {
    ORXSDKCallback::OnInterstitialShowFail(code, "show failed");
}
void ScriptedNativeInterface::DeliverReward(bool isReward) {
    ORXSDKCallback::OnReward("reward", 0, isReward);
}
void ScriptedNativeInterface::DeliverRewardShowFail() { ORXSDKCallback::OnRewardShowFail(1, "show failed"); }
void ScriptedNativeInterface::DeliverRewardClosed() { ORXSDKCallback::OnRewardClosed(); }
void ScriptedNativeInterface::DeliverCommon(int code, const std::string& msg) {
    ORXSDKCallback::OnCommonCall(code, msg);
}
bool ScriptedNativeInterface::DeliverFunctionSwitch(const std::string& key, bool value) {
    return ORXSDKCallback::OnFunctionSwitchResult(key, value);
}
void ScriptedNativeInterface::FromThread(const std::function<void()>& report) { std::thread(report).join(); }

void ScriptedNativeInterface::LevelEnd(const std::string& _levelId, StageResult _stageResult) {
    Record("LevelEnd", _levelId, _stageResult);
}
void ScriptedNativeInterface::SetUserSourceCallback(
    std::shared_ptr<AndroidORXUserSourceCalllbackWithCampaignName> p) {
    Record("SetUserSourceCallbackWithCampaignName", p);
}
void ScriptedNativeInterface::SetRewardAdCallback(std::shared_ptr<AndroidRewardADORXAdCallback> p) {
    Record("SetRewardAdCallback", p);
}
void ScriptedNativeInterface::showRewardAd(const std::string& _adPos, int _itemCount,
                                           const std::map<std::string, std::string>& _extraEvent) {
    Record("showRewardAd", _adPos, _itemCount, _extraEvent);
}
void ScriptedNativeInterface::setVideoAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> p) {
    Record("setVideoAdCallback", p);
}
void ScriptedNativeInterface::RemoveNotification(const std::string& notiId) {
    Record("RemoveNotification", notiId);
}
void ScriptedNativeInterface::SetPluginSDKVersion(const std::string& v) { Record("SetPluginSDKVersion", v); }
void ScriptedNativeInterface::SetFunctionSwitchCalllback(const std::vector<FunctionType>& keys,
                                                         std::shared_ptr<AndroidFunctionSwitchCalllback> p) {
    Record("SetFunctionSwitchCalllback", keys, p);
}
void ScriptedNativeInterface::ShareTxt(const std::string& t) { Record("ShareTxt", t); }
void ScriptedNativeInterface::showBannerAd(ORXBannerAlign pos) { Record("showBannerAd", pos); }
bool ScriptedNativeInterface::isVideoAdReady() {
    Record("isVideoAdReady");
    return false;
}
void ScriptedNativeInterface::showInterstitialAd() { Record("showInterstitialAd"); }
void ScriptedNativeInterface::hideBannerAd() { Record("hideBannerAd"); }
void ScriptedNativeInterface::onEvent(const std::string& n, const std::string& k, const std::string& v) {
    Record("onEvent", n, k, v);
}
int ScriptedNativeInterface::GetConfigInt(const std::string& _key, int _default) {
    Record("GetConfigInt", _key, _default);
    int value = _default;
    if (auto it = remoteValues.find(_key); it != remoteValues.end())
        ORXUtils::TryParseInt32(it->second, value);
    return value;
}
void ScriptedNativeInterface::RemoveAllNotifications() { Record("RemoveAllNotifications"); }
void ScriptedNativeInterface::SetLogEnable(bool e) { Record("SetLogEnable", e); }
bool ScriptedNativeInterface::isRewardAdReady() {
    Record("isRewardAdReady");
    return rewardReady;
}
void ScriptedNativeInterface::showInterstitialAd(const std::string& _adPos, IVADType t) {
    Record("showInterstitialAd", _adPos, t);
}
void ScriptedNativeInterface::LevelStart(const std::string& l) { Record("LevelStart", l); }
void ScriptedNativeInterface::dialogTips(const std::string& t, const std::string& c) {
    Record("dialogTips", t, c);
}
void ScriptedNativeInterface::RemoveNativeAd() { Record("RemoveNativeAd"); }
bool ScriptedNativeInterface::isInterstitialAdReady() {
    Record("isInterstitialAdReady");
    return interstitialReady;
}
std::string ScriptedNativeInterface::GetConfigString(const std::string& _key, const std::string& _default) {
    Record("GetConfigString", _key, _default);
    auto it = remoteValues.find(_key);
    return it != remoteValues.end() ? it->second : _default;
}
void ScriptedNativeInterface::loadVideoAD() { Record("loadVideoAD"); }
void ScriptedNativeInterface::OpenUserTermURL() { Record("OpenUserTermURL"); }
void ScriptedNativeInterface::SetGameFocusListener(std::function<void(bool)> a) {
    Record("SetGameFocusListener");
    ORXNativeInterface::SetGameFocusListener(std::move(a));
}
void ScriptedNativeInterface::onEvent(const std::string& n, const std::string& k1, const std::string& v1,
                                      const std::string& k2, const std::string& v2) {
    Record("onEvent", n, k1, v1, k2, v2);
}
void ScriptedNativeInterface::OpenMoreGame() { Record("OpenMoreGame"); }
void ScriptedNativeInterface::OpenPrivacyURL() { Record("OpenPrivacyURL"); }
void ScriptedNativeInterface::openWebUrl(const std::string& u) { Record("openWebUrl", u); }
void ScriptedNativeInterface::OpenPolicyPop() { Record("OpenPolicyPop"); }
void ScriptedNativeInterface::toast(const std::string& c) { Record("toast", c); }
void ScriptedNativeInterface::showRewardAd(const std::string& _adPos, int _itemCount) {
    Record("showRewardAd", _adPos, _itemCount);
}
void ScriptedNativeInterface::SetShowSDKToast(bool t) { Record("SetShowSDKToast", t); }
void ScriptedNativeInterface::onEvent(const std::string& n, const std::map<std::string, std::string>& kv) {
    Record("onEvent", n, kv);
}
void ScriptedNativeInterface::onEvent(const std::string& n) { Record("onEvent", n); }
void ScriptedNativeInterface::loadRewardAD() { Record("loadRewardAD"); }
bool ScriptedNativeInterface::GetConfigBool(const std::string& _key, bool _default) {
    Record("GetConfigBool", _key, _default);
    auto it = remoteValues.find(_key);
    if (it == remoteValues.end()) return _default;
    return it->second == "true" || it->second == "1";
}
void ScriptedNativeInterface::openUrlBrowser(const std::string& u) { Record("openUrlBrowser", u); }
bool ScriptedNativeInterface::isBannerAdReady() {
    Record("isBannerAdReady");
    return false;
}
void ScriptedNativeInterface::showVideoAd(const std::string& p, int n) { Record("showVideoAd", p, n); }
void ScriptedNativeInterface::SetBannerAdCallback(std::shared_ptr<AndroidBannerADORXAdCallback> p) {
    Record("SetBannerAdCallback", p);
}
std::string ScriptedNativeInterface::GetChannel() {
    Record("GetChannel");
    return channel;
}
void ScriptedNativeInterface::Review() { Record("Review"); }
void ScriptedNativeInterface::Init(std::function<void()> cb) {
    Record("Init");
    ORXNativeInterface::Init(std::move(cb));
}
void ScriptedNativeInterface::SetRewardClickListener(std::function<void()> a) {
    Record("SetRewardClickListener");
    ORXNativeInterface::SetRewardClickListener(std::move(a));
}
void ScriptedNativeInterface::shake(int t, float i) { Record("shake", t, i); }
bool ScriptedNativeInterface::IsReadyNativeAd() {
    Record("IsReadyNativeAd");
    return nativeReady;
}
void ScriptedNativeInterface::loadInterstitialAD() { Record("loadInterstitialAD"); }
void ScriptedNativeInterface::setInterstitalAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> p) {
    Record("setInterstitalAdCallback", p);
}
void ScriptedNativeInterface::SetUserSourceCallback(std::shared_ptr<AndroidORXUserSourceCalllback> p) {
    Record("SetUserSourceCallback", p);
}
void ScriptedNativeInterface::LogTrackingEvent(TrackingEventType t) { Record("LogTrackingEvent", t); }
void ScriptedNativeInterface::SetSDKCommonCallback(std::shared_ptr<AndroidORXCommonCalllback> p) {
    Record("SetSDKCommonCallback", p);
}
void ScriptedNativeInterface::ShowNativeAd(engine::RectTransform*, engine::Camera*,
                                           const std::string& pAdPos) {
    Record("ShowNativeAd", pAdPos);
}
void ScriptedNativeInterface::RegistNotification(const std::string& notiId, const std::string& body,
                                                 const std::string& fireDate, int badge,
                                                 const std::string& title, const std::string& subTitle) {
    Record("RegistNotification", notiId, body, fireDate, badge, title, subTitle);
}
void ScriptedNativeInterface::RegistAPNS() { Record("RegistAPNS"); }
void ScriptedNativeInterface::cancelShake() { Record("cancelShake"); }
void ScriptedNativeInterface::pushMsg() { Record("pushMsg"); }
