#pragma once
// The no-device back-end: answers every SDK call at once without a device or a Java SDK. Start-up
// continues at once, configuration reads answer the caller's default, readiness is false, the channel is
// none, and an interstitial or rewarded request completes at once as not shown (not earned), so a game
// that pauses for an ad resumes straight away.
//
// It is also the base of back-ends that differ in a few answers only (the tests' scripted and device-like
// back-ends): every operation first hands its name and arguments to Trace, which does nothing here.
#include <initializer_list>
#include <string_view>

#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeTraceArg.h"

class ORXNativeInterfaceDefault : public ORXNativeInterface {
public:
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
    void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) override;
    static void ForwardWindowFocus(bool focused);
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
    void SetRewardClickListener(std::function<void()> _rewardClickAction) override;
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

protected:
    // Called by every operation with its name and arguments; nothing here.
    virtual void Trace(std::string_view /*op*/, std::initializer_list<ORXNativeTraceArg> /*args*/) {}

private:
    // No ad is shown here: the pending request completes as not shown.
    static void CompleteInterstitial();
    static void CompleteRewardNotEarned();
};
