#pragma once
// The native back-end of the SDK bridge: one operation per call towards the publisher's SDK. The base
// itself parks the init callback (and sends the bridge's version), the focus listener and the
// rewarded-click listener in ORXSDKCallback; every other operation is the back-end's. Instance() makes
// the platform's back-end (the Android one, installed through CreatePlatformBackEnd) on first use and
// keeps it; when it cannot be made, the no-device back-end serves (one logged error in the run) and a
// use at least RetryIntervalSeconds later tries again. Without a platform back-end the no-device one
// serves the whole run.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/ORXSDKEnums.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// The Java listener objects that the Android back-end hands to the Java SDK (made by that back-end).
class AndroidORXUserSourceCalllback;
class AndroidORXUserSourceCalllbackWithCampaignName;
class AndroidRewardADORXAdCallback;
class AndroidInterADORXAdCallback;
class AndroidBannerADORXAdCallback;
class AndroidFunctionSwitchCalllback;
class AndroidORXCommonCalllback;

class ORXNativeInterface {
public:
    ORXNativeInterface();
    virtual ~ORXNativeInterface() = default;
    ORXNativeInterface(const ORXNativeInterface&) = delete;
    ORXNativeInterface& operator=(const ORXNativeInterface&) = delete;

    // The back-end in use, chosen on first use. Main thread.
    static ORXNativeInterface& Instance();
    // Makes the platform's back-end; null or a throw when its SDK cannot be reached (then the no-device
    // back-end serves that use). Set by the Android back-end's Install; unset without a Java VM.
    static inline std::function<std::shared_ptr<ORXNativeInterface>()> CreatePlatformBackEnd;
    // How long after a failed try of the platform back-end the next try waits (seconds, steady clock).
    static inline double RetryIntervalSeconds = 30.0;
    // Installs `backEnd` (tests install a scripted one) and returns the one it replaces; null makes the
    // next Instance() choose again at once (and log a failure again). The engine's reset clears it.
    static std::shared_ptr<ORXNativeInterface> SetInstance(std::shared_ptr<ORXNativeInterface> backEnd);

    const std::string& SDKVersion() const { return mSDKVersion; }

    virtual void LevelEnd(const std::string& _levelId, StageResult _stageResult) = 0;
    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidORXUserSourceCalllbackWithCampaignName> _userSourceCallback) = 0;
    virtual void SetRewardAdCallback(std::shared_ptr<AndroidRewardADORXAdCallback> _rewardCallback) = 0;
    virtual void showRewardAd(const std::string& _adPos, int _itemCount,
                              const std::map<std::string, std::string>& _extraEvent) = 0;
    virtual void setVideoAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> _videoCallback) = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual void SetPluginSDKVersion(const std::string& sdkVersion) = 0;
    virtual void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& _functionKeys,
        std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) = 0;
    virtual void ShareTxt(const std::string& _shareTxt) = 0;
    virtual void showBannerAd(ORXBannerAlign _pos) = 0;
    virtual bool isVideoAdReady() = 0;
    virtual void showInterstitialAd() = 0;
    virtual void hideBannerAd() = 0;
    virtual void onEvent(const std::string& _eventName, const std::string& _key01,
                         const std::string& _value01) = 0;
    virtual int GetConfigInt(const std::string& _key, int _default) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void SetLogEnable(bool _enable) = 0;
    virtual bool isRewardAdReady() = 0;
    virtual void showInterstitialAd(const std::string& _adPos, IVADType _IvType) = 0;
    virtual void LevelStart(const std::string& _levelId) = 0;
    virtual void dialogTips(const std::string& _titleStr, const std::string& _contentStr) = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool isInterstitialAdReady() = 0;
    virtual std::string GetConfigString(const std::string& _key, const std::string& _default) = 0;
    virtual void loadVideoAD() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void SetGameFocusListener(std::function<void(bool)> _gameFocusAction);
    virtual void onEvent(const std::string& _eventName, const std::string& _key01,
                         const std::string& _value01, const std::string& _key02,
                         const std::string& _value02) = 0;
    virtual void OpenMoreGame() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void openWebUrl(const std::string& _url) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void toast(const std::string& _content) = 0;
    virtual void showRewardAd(const std::string& _adPos, int _itemCount) = 0;
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;
    virtual void onEvent(const std::string& _eventName,
                         const std::map<std::string, std::string>& _keyValues) = 0;
    virtual void onEvent(const std::string& _eventName) = 0;
    virtual void loadRewardAD() = 0;
    virtual bool GetConfigBool(const std::string& _key, bool _default) = 0;
    virtual void openUrlBrowser(const std::string& _url) = 0;
    virtual bool isBannerAdReady() = 0;
    virtual void showVideoAd(const std::string& _adPos, int _itemCount) = 0;
    virtual void SetBannerAdCallback(std::shared_ptr<AndroidBannerADORXAdCallback> _bannerCallback) = 0;
    virtual std::string GetChannel() = 0;
    virtual void Review() = 0;
    virtual void Init(std::function<void()> _initCallback);
    virtual void SetRewardClickListener(std::function<void()> _rewardClickAction);
    virtual void shake(int _shakeType, float _intensity) = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void loadInterstitialAD() = 0;
    virtual void setInterstitalAdCallback(std::shared_ptr<AndroidInterADORXAdCallback> _interCallback) = 0;
    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidORXUserSourceCalllback> _userSourceCallback) = 0;
    virtual void LogTrackingEvent(TrackingEventType _eventType) = 0;
    virtual void SetSDKCommonCallback(std::shared_ptr<AndroidORXCommonCalllback> _commonCallback) = 0;
    virtual void ShowNativeAd(engine::RectTransform* pRect, engine::Camera* pCam,
                              const std::string& pAdPos) = 0;
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int badge, const std::string& title,
                                    const std::string& subTitle) = 0;
    virtual void RegistAPNS() = 0;
    virtual void cancelShake() = 0;
    virtual void pushMsg() = 0;

protected:
    std::string mSDKVersion;

private:
    static std::shared_ptr<ORXNativeInterface> Choose();
};
