/*
 * Turns the bridge's operations into JNI calls on one Java object, which the constructor gets from
 * a static factory and keeps for the life of the back-end. An operation converts its arguments to
 * Java values, picks a method name and a JNI signature, and goes through SDKCall or one of its
 * typed variants, which swap a failed answer for a fallback. Install must run before the back-end
 * is first chosen, since it supplies the maker of this class along with the makers of the listener
 * proxies and the native tool's bridge. Init then parks the game's callback in the base, registers
 * the ad and common listeners and makes the Java init call last.
 */
#include "sdk/ORXNativeInterfaceAndroid.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaProxy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "framework/NativeTool.h"
#include "sdk/AndroidBannerADORXAdCallback.h"
#include "sdk/AndroidFunctionSwitchCalllback.h"
#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/AndroidORXCommonCalllback.h"
#include "sdk/AndroidORXUserSourceCalllback.h"
#include "sdk/AndroidORXUserSourceCalllbackWithCampaignName.h"
#include "sdk/AndroidProxyCallback.h"
#include "sdk/AndroidRewardADORXAdCallback.h"
#include "sdk/Analytics.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKNative.h"

using engine::java::JavaCall;
using engine::java::JavaValue;

namespace {
// JNI signatures of the argument lists.
constexpr std::string_view kV = "()V";
// The names spell the argument list before the underscore and the result after it: kSI_V takes a
// String and an int and returns void. A name without an underscore takes no arguments. JNI finds a
// method by name and exact signature together, so a signature that differs from the Java
// declaration makes the lookup fail at run time, not at build time.
constexpr std::string_view kZ = "()Z";
constexpr std::string_view kS_V = "(Ljava/lang/String;)V";
constexpr std::string_view kSI_V = "(Ljava/lang/String;I)V";
constexpr std::string_view kSS_V = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr std::string_view kSSS_V = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr std::string_view kSSSSS_V =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
// The map argument is declared as the concrete java.util.HashMap, not the Map interface, so the
// Java method must declare HashMap too for the lookup to match.
constexpr std::string_view kSMap_V = "(Ljava/lang/String;Ljava/util/HashMap;)V";
constexpr std::string_view kSIMap_V = "(Ljava/lang/String;ILjava/util/HashMap;)V";
// The banner, interstitial and video registrations share this listener type; the Java method name
// tells them apart.
constexpr std::string_view kAd_V = "(Lcom/elementlines/sdk/AdListener;)V";
constexpr std::string_view kReward_V = "(Lcom/elementlines/sdk/RewardAdListener;)V";
constexpr std::string_view kCommon_V = "(Lcom/elementlines/sdk/CommonListener;)V";
constexpr std::string_view kUser_V = "(Lcom/elementlines/sdk/UserSourceListener;)V";
constexpr std::string_view kCampaign_V = "(Lcom/elementlines/sdk/UserSourceCampaignListener;)V";
constexpr std::string_view kSwitch_V = "(Ljava/lang/String;Lcom/elementlines/sdk/FunctionSwitchListener;)V";
constexpr std::string_view kInit_V = "(Lcom/elementlines/sdk/SdkInitListener;)V";

JavaValue T(const std::string& s) { return JavaValue::Text(s); }
// Copies the view into an owned string first, so views that are not null-terminated are fine here.
JavaValue T(std::string_view s) { return JavaValue::Text(std::string(s)); }
JavaValue I(int v) { return JavaValue::Int(v); }

// Wraps a listener proxy as an object argument. P can be any proxy type that has Java(), which
// lets one helper serve all the registrations.
template <typename P>
JavaValue Listener(const std::shared_ptr<P>& proxy) {
    // A null proxy becomes an empty object handle instead of being dereferenced.
    return JavaValue::Object(proxy ? proxy->Java() : engine::java::JavaObject());
}
}  // namespace

ORXNativeInterfaceAndroid::ORXNativeInterfaceAndroid(std::string_view entryClass) {
    // The class handle lives only inside the call's local frame, so it is released either way.
    std::string signature = "()L" + std::string(entryClass) + ";";
    // The factory takes no arguments and returns the entry class itself, so the signature is built
    // from the same name: for a class a/B it is "()La/B;".
    auto made = JavaCall::CallStatic(entryClass, FactoryMethod, signature, {}, false);
    if (!made.ok) throw std::runtime_error("the SDK entry object cannot be obtained: " + made.error);
    // A call that went through can still return null, so this is checked apart from made.ok;
    // otherwise later calls would run on an empty handle.
    if (!made.value.object) throw std::runtime_error("the SDK entry factory answered null");
    mJavaSDK = made.value.object;
    // Every report of the SDK comes through listener proxies: without their handler class the SDK could
    // never answer (start-up would wait for good), so the no-device back-end serves instead.
    std::string why;
    // Throwing here, after mJavaSDK is set, leaks nothing: members already constructed are
    // destroyed when a constructor throws.
    if (!engine::java::JavaProxy::Available(&why))
        throw std::runtime_error("the SDK's listeners cannot be made: " + why);
}

// Only stores makers and a bridge; no SDK object is created yet. The entry class is looked up when
// CreatePlatformBackEnd is run.
void ORXNativeInterfaceAndroid::Install() {
    ORXNativeInterface::CreatePlatformBackEnd = []() -> std::shared_ptr<ORXNativeInterface> {
        // Uses the default EntryClass. An exception from the constructor passes through this
        // lambda to whoever runs the maker.
        return std::make_shared<ORXNativeInterfaceAndroid>();
    };
    // Without the proxies' handler class (the no-device back-end then serves) no listener is made.
    ORXSDKNative::NewUserSourceProxy = [] {
        // Availability is asked when a listener is wanted, not at install time, so the answer is
        // current for that request. A null result means that there is no listener to register.
        return engine::java::JavaProxy::Available() ? AndroidORXUserSourceCalllback::Create() : nullptr;
    };
    ORXSDKNative::NewUserSourceCampaignProxy = [] {
        return engine::java::JavaProxy::Available() ? AndroidORXUserSourceCalllbackWithCampaignName::Create()
                                                    : nullptr;
    };
    ORXSDKNative::NewFunctionSwitchProxy = [] {
        return engine::java::JavaProxy::Available() ? AndroidFunctionSwitchCalllback::Create() : nullptr;
    };
    ORXSDKNative::NewCommonProxy = [] {
        return engine::java::JavaProxy::Available() ? AndroidORXCommonCalllback::Create() : nullptr;
    };
    NativeTool::SetNativeBridge(NativeToolBridge());
}

// Builds three functions around one shared handle. fetchInstance fills it, and callText and
// callLong use whatever it holds, so a successful fetch has to come first.
NativeTool::NativeBridge ORXNativeInterfaceAndroid::NativeToolBridge() {
    // The native class's object, shared by the three calls (released with the bridge).
    auto instance = std::make_shared<engine::java::JavaObject>();
    NativeTool::NativeBridge bridge;
    // The class name may come with dots, but JNI wants slashes: "a.b.C" becomes "a/b/C", and the
    // accessor's signature becomes "()La/b/C;".
    bridge.fetchInstance = [instance](std::string_view className, std::string_view accessor) {
        std::string slashed(className);
        for (char& c : slashed)
            if (c == '.') c = '/';
        // A failed fetch overwrites the handle with an empty one, so an object from an earlier
        // fetch is not kept in use.
        auto made = JavaCall::CallStatic(slashed, accessor, "()L" + slashed + ";");
        *instance = made.ok ? made.value.object : engine::java::JavaObject();
        // True needs both a successful call and a non-null object from the accessor.
        return static_cast<bool>(*instance);
    };
    bridge.callText = [instance](std::string_view method, std::string_view arg) {
        // The result tells whether the Java call went through, not what the Java side did with the
        // text.
        return JavaCall::Call(*instance, method, kS_V, Args{T(arg)}).ok;
    };
    bridge.callLong = [instance](std::string_view method, int64_t arg) {
        JavaCall::Call(*instance, method, "(J)V", Args{JavaValue::Long(arg)});
    };
    return bridge;
}

// Clears the makers and the bridge, but does not touch a back-end that is already in use; that one
// stays until ORXNativeInterface::SetInstance replaces it.
void ORXNativeInterfaceAndroid::Uninstall() {
    ORXNativeInterface::CreatePlatformBackEnd = nullptr;
    ORXSDKNative::NewUserSourceProxy = nullptr;
    ORXSDKNative::NewUserSourceCampaignProxy = nullptr;
    ORXSDKNative::NewFunctionSwitchProxy = nullptr;
    ORXSDKNative::NewCommonProxy = nullptr;
    NativeTool::SetNativeBridge({});
}

// For operations without an answer: the call's result is dropped, so callers cannot tell a failed
// call from a completed one.
void ORXNativeInterfaceAndroid::SDKCall(std::string_view method, std::string_view signature, const Args& args) {
    JavaCall::Call(mJavaSDK, method, signature, args);
}

bool ORXNativeInterfaceAndroid::SDKCallBool(std::string_view method, std::string_view signature, const Args& args,
                                            bool fallback) {
    auto r = JavaCall::Call(mJavaSDK, method, signature, args);
    // The value is read only when the call succeeded; a failed call has no meaningful flag in it.
    return r.ok ? r.value.b : fallback;
}

int ORXNativeInterfaceAndroid::SDKCallInt(std::string_view method, std::string_view signature, const Args& args,
                                          int fallback) {
    auto r = JavaCall::Call(mJavaSDK, method, signature, args);
    return r.ok ? r.value.i : fallback;
}

std::string ORXNativeInterfaceAndroid::SDKCallText(std::string_view method, std::string_view signature,
                                                   const Args& args, const std::string& fallback) {
    auto r = JavaCall::Call(mJavaSDK, method, signature, args);
    // Two cases lead to the fallback: a failed call, and a successful one whose text is absent
    // because Java returned null. An empty Java string is a real answer and is returned as it is.
    return r.ok ? r.value.text.value_or(fallback) : fallback;
}

// Packs the shake type and intensity into one number: (type + 1) * intensity * 10, cut to an
// integer, plus 20 * type * type. Type 1 at intensity 0.5 gives 10 + 20 = 30; type 2 at 1.0 gives
// 30 + 80 = 110; type 0 has no second part, so at 1.0 it gives 10.
int64_t ORXNativeInterfaceAndroid::ShakeValue(int shakeType, float intensity) {
    float p = static_cast<float>(shakeType + 1) * intensity * 10.0f;
    // Converting a NaN, an infinity or a value outside the int32 range is undefined in C++. The
    // bound rounds to 2^31 as a float, and the next smaller float still fits. When it trips, only
    // the type's share remains: type 2 with a NaN intensity gives 80.
    if (!std::isfinite(p) || std::fabs(p) >= 2147483647.0f) p = 0;  // no undefined conversion
    // The cast drops the fraction towards zero: type 0 at 0.79 gives 7.9, which becomes 7.
    int32_t value = static_cast<int32_t>(p) + 20 * shakeType * shakeType;
    return static_cast<int64_t>(value);
}

// Only the top-centre position maps to 1; any other value, including one added to the enum later,
// maps to 2.
int ORXNativeInterfaceAndroid::BannerCode(ORXBannerAlign pos) {
    return pos == ORXBannerAlign::BannerCenterTopAlign ? 1 : 2;
}

// Keeps the order of the keys and any duplicates. Two keys A and B give "A,B", one key gives "A"
// with no separator, and an empty list gives an empty text.
std::string ORXNativeInterfaceAndroid::JoinFunctionKeys(const std::vector<FunctionType>& keys) {
    std::string joined;  // starts empty: no separator before the first key
    for (FunctionType key : keys) {
        if (!joined.empty()) joined.append(FunctionKeySeparator);
        joined.append(engine::EnumName(key));
    }
    return joined;
}

void ORXNativeInterfaceAndroid::LevelEnd(const std::string& _levelId, StageResult _stageResult) {
    // The enum travels as its integer value, so renumbering StageResult changes what Java
    // receives. The same holds for IVADType and TrackingEventType below.
    SDKCall("levelEnd", kSI_V, {T(_levelId), I(static_cast<int>(_stageResult))});
}
void ORXNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidORXUserSourceCalllbackWithCampaignName> _userSourceCallback) {
    // Shares its Java method name with the other SetUserSourceCallback overload; the listener type
    // in the signature selects the Java overload.
    SDKCall("setUserSourceCallback", kCampaign_V, {Listener(_userSourceCallback)});
}
void ORXNativeInterfaceAndroid::SetRewardAdCallback(std::shared_ptr<AndroidRewardADORXAdCallback> _rewardCallback) {
    SDKCall("setRewardAdCallback", kReward_V, {Listener(_rewardCallback)});
}
void ORXNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, int _itemCount,
                                             const std::map<std::string, std::string>& _extraEvent) {
    // Held in a local so that the Java map stays referenced until the call has returned.
    engine::java::JavaObject map = Analytics::ToJavaHashMap(_extraEvent);
    SDKCall("showRewardAd", kSIMap_V, {T(_adPos), I(_itemCount), JavaValue::Object(map)});
}
void ORXNativeInterfaceAndroid::setVideoAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> _videoCallback) {
    SDKCall("setVideoAdCallback", kAd_V, {Listener(_videoCallback)});
}
void ORXNativeInterfaceAndroid::RemoveNotification(const std::string& notiId) {
    SDKCall("removeNotification", kS_V, {T(notiId)});
}
void ORXNativeInterfaceAndroid::SetPluginSDKVersion(const std::string& sdkVersion) {
    // The fixed plugin name goes first and the version second; both are strings, so swapping them
    // would still compile and match the signature.
    SDKCall("setPluginSDKVersion", kSS_V, {T(PluginName), T(sdkVersion)});
}
void ORXNativeInterfaceAndroid::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>& _functionKeys,
    std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) {
    // Java receives the keys as one joined string, not an array. An empty key list still makes the
    // call, with an empty text.
    SDKCall("setFunctionSwitchCallback", kSwitch_V,
            {T(JoinFunctionKeys(_functionKeys)), Listener(_functionSwitchCalllback)});
}
void ORXNativeInterfaceAndroid::ShareTxt(const std::string& _shareTxt) { SDKCall("shareTxt", kS_V, {T(_shareTxt)}); }
void ORXNativeInterfaceAndroid::showBannerAd(ORXBannerAlign _pos) {
    SDKCall("showBannerAd", "(I)V", {I(BannerCode(_pos))});
}
// A failed call reads as not ready, so a caller that checks first does not go on to show an ad.
// The other readiness checks do the same.
bool ORXNativeInterfaceAndroid::isVideoAdReady() { return SDKCallBool("isVideoAdReady", kZ, {}, false); }
void ORXNativeInterfaceAndroid::showInterstitialAd() { SDKCall("showInterstitialAd", kV); }
void ORXNativeInterfaceAndroid::hideBannerAd() { SDKCall("hideBannerAd", kV); }
void ORXNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01) {
    SDKCall("onEvent", kSSS_V, {T(_eventName), T(_key01), T(_value01)});
}
int ORXNativeInterfaceAndroid::GetConfigInt(const std::string& _key, int _default) {
    ORXDebugger::LogDebug(std::string(ConfigIntPrefix) + _key + std::string(ConfigDefaultSeparator) +
                          std::to_string(_default));
    // The default is used twice: Java gets it as an argument, and it is also returned here if the
    // call fails. The log line above is written before the read, so it shows the key and the
    // default, not the answer; key "lives" with 3 logs "GetConfigInt: lives default: 3".
    return SDKCallInt("getConfigInt", "(Ljava/lang/String;I)I", {T(_key), I(_default)}, _default);
}
void ORXNativeInterfaceAndroid::RemoveAllNotifications() { SDKCall("removeAllNotifications", kV); }
void ORXNativeInterfaceAndroid::SetLogEnable(bool _enable) {
    SDKCall("setLogEnable", "(Z)V", {JavaValue::Bool(_enable)});
}
bool ORXNativeInterfaceAndroid::isRewardAdReady() { return SDKCallBool("isRewardAdReady", kZ, {}, false); }
void ORXNativeInterfaceAndroid::showInterstitialAd(const std::string& _adPos, IVADType _IvType) {
    // Same Java name as the overload without arguments; kSI_V instead of kV picks this one.
    SDKCall("showInterstitialAd", kSI_V, {T(_adPos), I(static_cast<int>(_IvType))});
}
void ORXNativeInterfaceAndroid::LevelStart(const std::string& _levelId) { SDKCall("levelStart", kS_V, {T(_levelId)}); }
void ORXNativeInterfaceAndroid::dialogTips(const std::string& _titleStr, const std::string&) {
    SDKCall("toast", kS_V, {T(_titleStr)});
}
void ORXNativeInterfaceAndroid::RemoveNativeAd() { SDKCall("removeNativeAd", kV); }
bool ORXNativeInterfaceAndroid::isInterstitialAdReady() { return SDKCallBool("isInterstitialAdReady", kZ, {}, false); }
std::string ORXNativeInterfaceAndroid::GetConfigString(const std::string& _key, const std::string& _default) {
    ORXDebugger::LogDebug(std::string(ConfigStringPrefix) + _key + std::string(ConfigDefaultSeparator) + _default);
    // An absent answer also ends in the default, so the caller does not have to handle a missing
    // text.
    return SDKCallText("getConfigString", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                       {T(_key), T(_default)}, _default);
}
void ORXNativeInterfaceAndroid::loadVideoAD() { SDKCall("loadVideoAD", kV); }
void ORXNativeInterfaceAndroid::OpenUserTermURL() { SDKCall("openUserTermURL", kV); }
void ORXNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01, const std::string& _key02,
                                        const std::string& _value02) {
    // Both pairs are sent flat, each key followed by its value. Since all five are strings, the
    // order here is the sole guard against mixing them up.
    SDKCall("onEvent", kSSSSS_V, {T(_eventName), T(_key01), T(_value01), T(_key02), T(_value02)});
}
void ORXNativeInterfaceAndroid::OpenMoreGame() { SDKCall("openMoreGame", kV); }
void ORXNativeInterfaceAndroid::OpenPrivacyURL() { SDKCall("openPrivacyURL", kV); }
void ORXNativeInterfaceAndroid::openWebUrl(const std::string& _url) { SDKCall("openWebUrl", kS_V, {T(_url)}); }
void ORXNativeInterfaceAndroid::OpenPolicyPop() { SDKCall("openPolicyPop", kV); }
void ORXNativeInterfaceAndroid::toast(const std::string& _content) { SDKCall("toast", kS_V, {T(_content)}); }
void ORXNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, int _itemCount) {
    // Calls the Java overload without a map, rather than passing an empty one to the
    // three-argument form.
    SDKCall("showRewardAd", kSI_V, {T(_adPos), I(_itemCount)});
}
void ORXNativeInterfaceAndroid::SetShowSDKToast(bool _useSDKToast) {
    SDKCall("setShowSDKToast", "(Z)V", {JavaValue::Bool(_useSDKToast)});
}
void ORXNativeInterfaceAndroid::onEvent(const std::string& _eventName,
                                        const std::map<std::string, std::string>& _keyValues) {
    engine::java::JavaObject map = Analytics::ToJavaHashMap(_keyValues);
    SDKCall("onEvent", kSMap_V, {T(_eventName), JavaValue::Object(map)});
}
void ORXNativeInterfaceAndroid::onEvent(const std::string& _eventName) { SDKCall("onEvent", kS_V, {T(_eventName)}); }
void ORXNativeInterfaceAndroid::loadRewardAD() { SDKCall("loadRewardAD", kV); }
bool ORXNativeInterfaceAndroid::GetConfigBool(const std::string& _key, bool _default) {
    // The flag is spelled out for the log because it cannot be appended to a string as a word;
    // Java gets the real boolean below.
    ORXDebugger::LogDebug(std::string(ConfigBoolPrefix) + _key + std::string(ConfigDefaultSeparator) +
                          (_default ? "true" : "false"));
    return SDKCallBool("getConfigBool", "(Ljava/lang/String;Z)Z", {T(_key), JavaValue::Bool(_default)}, _default);
}
void ORXNativeInterfaceAndroid::openUrlBrowser(const std::string& _url) { SDKCall("openUrlBrowser", kS_V, {T(_url)}); }
bool ORXNativeInterfaceAndroid::isBannerAdReady() { return SDKCallBool("isBannerAdReady", kZ, {}, false); }
void ORXNativeInterfaceAndroid::showVideoAd(const std::string& _adPos, int _itemCount) {
    SDKCall("showVideoAd", kSI_V, {T(_adPos), I(_itemCount)});
}
void ORXNativeInterfaceAndroid::SetBannerAdCallback(std::shared_ptr<AndroidBannerADORXAdCallback> _bannerCallback) {
    SDKCall("setBannerAdCallback", kAd_V, {Listener(_bannerCallback)});
}
// An empty result can mean a failed call, a null from Java or a channel that is really empty;
// callers cannot tell these apart.
std::string ORXNativeInterfaceAndroid::GetChannel() { return SDKCallText("getChannel", "()Ljava/lang/String;", {}, std::string()); }
void ORXNativeInterfaceAndroid::Review() { SDKCall("review", kV); }

// Runs the start-up in a fixed order: park the callback, register four listeners, then call init.
// Video, user-source and function-switch listeners are not registered here and are left to
// callers. The log lines mark the step about to run, so the last one in a log shows where start-up
// stopped.
void ORXNativeInterfaceAndroid::Init(std::function<void()> _initCallback) {
    ORXDebugger::LogDebug(InitLine);
    // Must precede the Java init call, so that the callback is already parked when the SDK reports
    // back.
    ORXNativeInterface::Init(std::move(_initCallback));
    // A listener that cannot be made is not handed over (Java never gets a null listener).
    auto handOver = [](const auto& proxy, auto&& set) {
        // Skipping one missing listener does not stop the start-up; the remaining ones are still
        // registered.
        if (proxy) set(proxy);
    };
    ORXDebugger::LogDebug(BannerLine);
    // Goes through the virtual setter, so the registration made here and one made later by a
    // caller take the same path.
    handOver(AndroidBannerADORXAdCallback::Create(), [this](const auto& p) { SetBannerAdCallback(p); });
    ORXDebugger::LogDebug(InterLine);
    handOver(AndroidInterADORXAdCallback::Create(), [this](const auto& p) { setInterstitalAdCallback(p); });
    ORXDebugger::LogDebug(RewardLine);
    handOver(AndroidRewardADORXAdCallback::Create(), [this](const auto& p) { SetRewardAdCallback(p); });
    ORXDebugger::LogDebug(CommonLine);
    handOver(AndroidORXCommonCalllback::Create(), [this](const auto& p) { SetSDKCommonCallback(p); });
    ORXDebugger::LogDebug(InitCallLine);
    auto initListener = AndroidProxyCallback::Create();
    if (!initListener) {
        // The SDK could never report its start-up: the game goes on as after a failed one.
        engine::Log::Error(std::string(InitNoListenerLine));
        // Reports the failure at once, before Init returns, so the caller's code can be re-entered
        // from here. The Java init call is not made and the closing log line is not written, while
        // listeners registered above stay registered.
        ORXSDKCallback::OnInitFail();
        return;
    }
    SDKCall("init", kInit_V, {Listener(initListener)});
    // Means that the Java call has returned, not that the SDK is up; the outcome is reported
    // through the init listener.
    ORXDebugger::LogDebug(InitDoneLine);
}

void ORXNativeInterfaceAndroid::shake(int _shakeType, float _intensity) {
    // The number is sent as a Java long, as the signature's J requires: type 1 at intensity 0.5
    // sends 30.
    SDKCall("shake", "(J)V", {JavaValue::Long(ShakeValue(_shakeType, _intensity))});
}
bool ORXNativeInterfaceAndroid::IsReadyNativeAd() { return SDKCallBool("isReadyNativeAd", kZ, {}, false); }
void ORXNativeInterfaceAndroid::loadInterstitialAD() { SDKCall("loadInterstitialAD", kV); }
void ORXNativeInterfaceAndroid::setInterstitalAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> _interCallback) {
    // The method name must keep this exact spelling, because JNI looks it up by text. It is a
    // separate registration from setVideoAdCallback, though both take the same proxy type.
    SDKCall("setInterstitalAdCallback", kAd_V, {Listener(_interCallback)});
}
void ORXNativeInterfaceAndroid::SetUserSourceCallback(std::shared_ptr<AndroidORXUserSourceCalllback> _userSourceCallback) {
    SDKCall("setUserSourceCallback", kUser_V, {Listener(_userSourceCallback)});
}
void ORXNativeInterfaceAndroid::LogTrackingEvent(TrackingEventType _eventType) {
    SDKCall("logTrackingEvent", "(I)V", {I(static_cast<int>(_eventType))});
}
void ORXNativeInterfaceAndroid::SetSDKCommonCallback(std::shared_ptr<AndroidORXCommonCalllback> _commonCallback) {
    SDKCall("setSDKCommonCallback", kCommon_V, {Listener(_commonCallback)});
}

// Converts the rectangle's place on the screen into a left edge, a top edge, a width and a height,
// and sends these as floats. The position is computed once per call, so a rectangle that moves
// later needs another call.
void ORXNativeInterfaceAndroid::ShowNativeAd(engine::RectTransform* pRect, engine::Camera* pCam,
                                             const std::string& pAdPos) {
    // Without a rectangle there is no position to send, so the call ends after one logged error
    // and Java is not reached.
    if (!pRect) {
        engine::Log::Error("ORXNativeInterfaceAndroid: ShowNativeAd needs a rectangle");
        return;
    }
    engine::Vector3 corners[4];
    pRect->GetWorldCorners(corners);
    // Two opposite corners are enough for an upright rectangle: index 1 is used as the top left
    // and index 3 as the bottom right. A rotated rectangle would not be covered exactly by the box
    // they span.
    engine::Vector2 topLeft = engine::RectTransformUtility::WorldToScreenPoint(pCam, corners[1]);
    engine::Vector2 bottomRight = engine::RectTransformUtility::WorldToScreenPoint(pCam, corners[3]);
    float x = topLeft.x;
    // Flips the vertical axis so that y counts down from the top edge: with a screen height of
    // 1920 and a corner at 1800, y is 120.
    float y = static_cast<float>(engine::Screen::height()) - topLeft.y;
    // The absolute value keeps the size positive whichever way the corners lie: 100 and 500 give
    // 400 in either order.
    float width = std::fabs(bottomRight.x - topLeft.x);
    float height = std::fabs(bottomRight.y - topLeft.y);
    SDKCall("showNativeAd", "(Ljava/lang/String;FFFF)V",
            {T(pAdPos), JavaValue::Float(x), JavaValue::Float(y), JavaValue::Float(width), JavaValue::Float(height)});
}

void ORXNativeInterfaceAndroid::RegistNotification(const std::string& notiId, const std::string& body,
                                                   const std::string& fireDate, int badge, const std::string& title,
                                                   const std::string& subTitle) {
    // The badge is the fourth argument, between the date and the title, as in the signature. The
    // date is passed on as text without being parsed here, so a malformed one is not caught on
    // this side.
    SDKCall("registNotification",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
            {T(notiId), T(body), T(fireDate), I(badge), T(title), T(subTitle)});
}
// Does nothing on this back-end; the override has to exist because the base declares the operation
// pure virtual.
void ORXNativeInterfaceAndroid::RegistAPNS() {}
void ORXNativeInterfaceAndroid::cancelShake() { SDKCall("cancelShake", kV); }
void ORXNativeInterfaceAndroid::pushMsg() { SDKCall("pushMsg", kV); }
