#pragma once
// The Android back-end: every operation is one call of a named Java method on the publisher SDK's entry
// object, with its arguments converted to Java values; the SDK answers through the Java listener
// objects that Init (and the listener registrations) hand over. A failing call is logged by the Java
// interop and never thrown: typed reads answer the caller's default (flags, numbers, texts; the channel an empty text).
// The Java names below are those of the desktop stand-in (java/); an Android build swaps in the
// publisher's.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaObject.h"
#include "engine/java/JavaValue.h"
#include "framework/NativeTool.h"
#include "sdk/ORXNativeInterface.h"

class ORXNativeInterfaceAndroid : public ORXNativeInterface {
public:
    static constexpr std::string_view EntryClass = "com/elementlines/sdk/ElementSdk";
    static constexpr std::string_view FactoryMethod = "getInstance";
    // The fixed text sent before the bridge's version.
    static constexpr std::string_view PluginName = "ElementLinesBridge";
    // Joins the function-switch keys.
    static constexpr std::string_view FunctionKeySeparator = ",";
    static constexpr std::string_view InitLine = "Android SDK init: start";
    static constexpr std::string_view BannerLine = "Android SDK init: banner listener";
    static constexpr std::string_view InterLine = "Android SDK init: interstitial listener";
    static constexpr std::string_view RewardLine = "Android SDK init: rewarded listener";
    static constexpr std::string_view CommonLine = "Android SDK init: common listener";
    static constexpr std::string_view InitCallLine = "Android SDK init: init call";
    static constexpr std::string_view InitDoneLine = "Android SDK init: done";
    static constexpr std::string_view InitNoListenerLine =
        "Android SDK init: the init listener cannot be made; start-up goes on without the SDK";
    static constexpr std::string_view ConfigIntPrefix = "GetConfigInt: ";
    static constexpr std::string_view ConfigBoolPrefix = "GetConfigBool: ";
    static constexpr std::string_view ConfigStringPrefix = "GetConfigString: ";
    static constexpr std::string_view ConfigDefaultSeparator = " default: ";

    // Obtains the SDK's entry object from the static factory of `entryClass`; throws when the class is
    // missing, the factory fails or answers null, or the listener proxies' handler class is missing (the
    // instance accessor then serves the no-device one).
    explicit ORXNativeInterfaceAndroid(std::string_view entryClass = EntryClass);

    // Makes this the platform back-end, the Java listener makers of ORXSDKNative and the game's native
    // tool's bridge (share, vibrate) over JNI (a Java VM must run).
    static void Install();
    // The native tool's calls over JNI: the native class's static accessor, then its methods.
    static NativeTool::NativeBridge NativeToolBridge();
    // Undoes Install.
    static void Uninstall();

    // The value sent for a vibration, the banner code and the joined switch keys (see the operations).
    static int64_t ShakeValue(int shakeType, float intensity);
    static int BannerCode(ORXBannerAlign pos);
    static std::string JoinFunctionKeys(const std::vector<FunctionType>& keys);

    void LevelEnd(const std::string& _levelId, StageResult _stageResult) override;
    void SetUserSourceCallback(
        std::shared_ptr<AndroidORXUserSourceCalllbackWithCampaignName> _userSourceCallback) override;
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADORXAdCallback> _rewardCallback) override;
    void showRewardAd(const std::string& _adPos, int _itemCount,
                      const std::map<std::string, std::string>& _extraEvent) override;
    void setVideoAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> _videoCallback) override;
    void RemoveNotification(const std::string& notiId) override;
    void SetPluginSDKVersion(const std::string& sdkVersion) override;
    void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& _functionKeys,
        std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) override;
    void ShareTxt(const std::string& _shareTxt) override;
    void showBannerAd(ORXBannerAlign _pos) override;
    bool isVideoAdReady() override;
    void showInterstitialAd() override;
    void hideBannerAd() override;
    void onEvent(const std::string& _eventName, const std::string& _key01,
                 const std::string& _value01) override;
    int GetConfigInt(const std::string& _key, int _default) override;
    void RemoveAllNotifications() override;
    void SetLogEnable(bool _enable) override;
    bool isRewardAdReady() override;
    void showInterstitialAd(const std::string& _adPos, IVADType _IvType) override;
    void LevelStart(const std::string& _levelId) override;
    void dialogTips(const std::string& _titleStr, const std::string& _contentStr) override;
    void RemoveNativeAd() override;
    bool isInterstitialAdReady() override;
    std::string GetConfigString(const std::string& _key, const std::string& _default) override;
    void loadVideoAD() override;
    void OpenUserTermURL() override;
    void onEvent(const std::string& _eventName, const std::string& _key01, const std::string& _value01,
                 const std::string& _key02, const std::string& _value02) override;
    void OpenMoreGame() override;
    void OpenPrivacyURL() override;
    void openWebUrl(const std::string& _url) override;
    void OpenPolicyPop() override;
    void toast(const std::string& _content) override;
    void showRewardAd(const std::string& _adPos, int _itemCount) override;
    void SetShowSDKToast(bool _useSDKToast) override;
    void onEvent(const std::string& _eventName,
                 const std::map<std::string, std::string>& _keyValues) override;
    void onEvent(const std::string& _eventName) override;
    void loadRewardAD() override;
    bool GetConfigBool(const std::string& _key, bool _default) override;
    void openUrlBrowser(const std::string& _url) override;
    bool isBannerAdReady() override;
    void showVideoAd(const std::string& _adPos, int _itemCount) override;
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADORXAdCallback> _bannerCallback) override;
    std::string GetChannel() override;
    void Review() override;
    void Init(std::function<void()> _initCallback) override;
    void shake(int _shakeType, float _intensity) override;
    bool IsReadyNativeAd() override;
    void loadInterstitialAD() override;
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> _interCallback) override;
    void SetUserSourceCallback(std::shared_ptr<AndroidORXUserSourceCalllback> _userSourceCallback) override;
    void LogTrackingEvent(TrackingEventType _eventType) override;
    void SetSDKCommonCallback(std::shared_ptr<AndroidORXCommonCalllback> _commonCallback) override;
    void ShowNativeAd(engine::RectTransform* pRect, engine::Camera* pCam, const std::string& pAdPos) override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle) override;
    void RegistAPNS() override;
    void cancelShake() override;
    void pushMsg() override;

private:
    using Args = std::vector<engine::java::JavaValue>;
    void SDKCall(std::string_view method, std::string_view signature, const Args& args = {});
    bool SDKCallBool(std::string_view method, std::string_view signature, const Args& args, bool fallback);
    int SDKCallInt(std::string_view method, std::string_view signature, const Args& args, int fallback);
    // A text answer; `fallback` when the call fails or Java answers null.
    std::string SDKCallText(std::string_view method, std::string_view signature, const Args& args,
                            const std::string& fallback);

    engine::java::JavaObject mJavaSDK;
};
