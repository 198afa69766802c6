#pragma once
// The one door to the SDK interface for the facade, the settings screen, vibration and the reward
// module's agent: forwards each operation, names remote-configuration keys, starts the native SDK once,
// applies the all-ads switch and keeps the login, pass and review counters in the preferences store.
// A persistent scene component, created on first use. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/IORXSDK.h"
#include "sdk/ORXParams.h"
#include "sdk/ORXSingleton.h"

class ORXSDKManager : public ORXSingleton<ORXSDKManager> {
    ENGINE_TYPE(ORXSDKManager, engine::Behaviour)
public:
    // Preferences keys of the counters and the review log lines.
    static constexpr std::string_view LoginCountKey = "Orvik_LoginCount";
    static constexpr std::string_view PassCountKey = "Orvik_PassCount";
    static constexpr std::string_view HasPoppedReviewKey = "Orvik_HasPoppedReview";
    static constexpr std::string_view ReviewFirstLoginLine = "Review pop: first login level reached";
    static constexpr std::string_view ReviewLaterLoginLine = "Review pop: later login level reached";

    bool IsNoAllAD() const { return mIsNoAllAD; }
    // All ads off; turning it on also hides the banner.
    void SetIsNoAllAD(bool value);

    void InitSDK(std::function<void()> initCallback);
    void SetGameFocusListener(std::function<void(bool)> listener);
    void SetORXCommonCallback(ORXSDKCallback::CommonCallback callback);
    void SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                   std::function<void(FunctionType, bool)> callback);
    void SetRewardClickListener(std::function<void()> listener);
    void SetUserSourceListener(ORXSDKCallback::UserSourceCampaignCallback listener);
    void SetUserSourceListener(ORXSDKCallback::UserSourceCallback listener);
    void SetLogEnable(bool enable);
    AppChannel GetChannel();

    void ShowBanner(ORXBannerAlign align);
    void HideBanner();
    void ShowNative(engine::RectTransform* pRect, engine::Camera* pCam, const std::string& pAdPos);
    void RemoveNative();
    bool IsReadyNativeAd();
    bool IsReadyInterstitialAd();
    bool IsReadyRewardAd();
    void ShowInterstitialAd(ORXIVAdPositionName adPos, std::function<void()> callback, IVADType ivType);
    void ShowRewardAd(ORXRVPositionName adPos, std::function<void(bool)> rewardCallback,
                      std::function<void()> showFailedCallback, bool showSDKToast);

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& key, const std::string& value);
    void LogEvent(const std::string& eventName, const std::string& key01, const std::string& value01,
                  const std::string& key02, const std::string& value02);
    void LogEvent(const std::string& eventName, const ORXEventMap& values);
    void LevelStart(const std::string& level);
    void LevelStart(int level);
    bool LevelEnd(const std::string& level, StageResult result);
    bool LevelEnd(int level, StageResult result);
    void LogRewardAdBtnShow(const std::string& pos);

    std::string GetConfigStr(ORXParamKey key);
    int GetConfigInt(ORXParamKey key);
    bool GetConfigBool(ORXParamKey key);

    void Review();
    void OpenMoreGame();
    void OpenPolicyPop();
    void OpenUrlByBrowser(const std::string& url);
    void Toast(const std::string& text);
    void Shake(int shakeType, float intensity);
    void Share(const std::string& shareText);
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle);
    void RemoveNotification(const std::string& notiId);
    void RemoveAllNotifications();

    // The SDK interface in use (made with the component).
    IORXSDK* SDK() const { return mSDK.get(); }

protected:
    void OnInstanceCreate() override;

private:
    int mLoginCount() const;
    void SetLoginCount(int value);
    int mPassCount() const;
    void SetPassCount(int value);
    bool mHasPoppedReview() const;
    void SetHasPoppedReview(bool value);

    // The SDK interface, made here if the component has not woken yet.
    IORXSDK& Sdk();
    // Asks for a review at the configured level of the first or a later run, once per installation.
    bool CheckReviewPop(int pLevel);
    void LogTrackingEvent(TrackingEventType eventType);

    bool mIsNoAllAD = false;
    bool mIsInitCalled = false;
    std::unique_ptr<IORXSDK> mSDK;
};
