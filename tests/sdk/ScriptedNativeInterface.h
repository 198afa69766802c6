#pragma once
// A scripted native back-end for tests: records every call with its arguments as one text line
// ("showInterstitialAd(IV_Back, 1)"), answers configuration reads from a table of remote values (else the
// default it was handed), and delivers the SDK's reports - init, focus, ad results, common codes, switches
// - on the calling thread or from a real std::thread.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/ORXNativeInterface.h"

class ScriptedNativeInterface : public ORXNativeInterface {
public:
    // ---- Script ----
    std::map<std::string, std::string> remoteValues;  // key -> remote text
    std::string channel;
    bool rewardReady = false, interstitialReady = false, nativeReady = false;

    std::vector<std::string> Calls() const;
    // The calls whose text starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    std::string LastCall() const;
    void ClearCalls();

    // ---- Reports, as the Java SDK would send them ----
    static void DeliverInitSuccess();
    static void DeliverInitFail();
    static void DeliverPause();
    static void DeliverResume();
    static void DeliverInterstitialClosed();
    static void DeliverInterstitialShowFail(int code);
    static void DeliverReward(bool isReward);
    static void DeliverRewardShowFail();
    static void DeliverRewardClosed();
    static void DeliverCommon(int code, const std::string& msg);
    static bool DeliverFunctionSwitch(const std::string& key, bool value);
    // Runs `report` on a new thread and waits for it.
    static void FromThread(const std::function<void()>& report);

    // ---- The back-end ----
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

private:
    template <typename... Args>
    void Record(const char* op, const Args&... args);

    mutable std::mutex mLock;
    std::vector<std::string> mCalls;
};
