#pragma once
// The SDK interface's implementation: parks the game's callbacks in ORXSDKCallback, turns placements
// and level numbers into the texts that cross to the SDK, hands the remote-configuration defaults with
// every read, writes the SDK's debug lines, and passes everything else to the native back-end.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/IORXSDK.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXParams.h"

class ORXSDKNative : public IORXSDK {
public:
    // Debug lines: prefixes and separators.
    static constexpr std::string_view LogEventPrefix = "LogEvent: ";
    static constexpr std::string_view KeySeparator = " key: ";
    static constexpr std::string_view ValueSeparator = " value: ";
    static constexpr std::string_view CountSeparator = " entries: ";
    static constexpr std::string_view LevelStartPrefix = "LevelStart: ";
    static constexpr std::string_view LevelEndPrefix = "LevelEnd: ";
    static constexpr std::string_view ResultSeparator = " result: ";
    static constexpr std::string_view RewardBtnShowPrefix = "LogRewardAdBtnShow: ";
    static constexpr std::string_view ConfigPrefix = "GetConfig: ";
    static constexpr std::string_view ConfigSeparator = " = ";
    static constexpr std::string_view ConfigDefaultPrefix = "Remote config default: ";
    static constexpr std::string_view ChannelPrefix = "SDK channel: ";
    static constexpr std::string_view TrackingPrefix = "LogTrackingEvent: ";
    static constexpr std::string_view ReviewLine = "Review";
    static constexpr std::string_view OpenPrivacyURLLine = "OpenPrivacyURL";
    static constexpr std::string_view OpenUserTermURLLine = "OpenUserTermURL";
    static constexpr std::string_view OpenMoreGameLine = "OpenMoreGame";
    static constexpr std::string_view OpenUrlByBrowserLine = "OpenUrlByBrowser";
    static constexpr std::string_view OpenPolicyPopLine = "OpenPolicyPop";
    // The channel text of a rooted Android device.
    static constexpr std::string_view RootChannelMarker = "root";
    // The rewarded-button analytics event and its placement key.
    static constexpr std::string_view RewardBtnShowEventName = "rv_ad_button_show";
    static constexpr std::string_view RewardBtnShowPosKey = "ad_position";

    // Makers of the Java listener objects that go with the listener registrations; set by the Android
    // back-end. Unset (no Java SDK), the registration passes no listener object: the callback is parked
    // all the same and the back-end's reports still reach it.
    static inline std::function<std::shared_ptr<AndroidORXUserSourceCalllback>()> NewUserSourceProxy;
    static inline std::function<std::shared_ptr<AndroidORXUserSourceCalllbackWithCampaignName>()>
        NewUserSourceCampaignProxy;
    static inline std::function<std::shared_ptr<AndroidFunctionSwitchCalllback>()> NewFunctionSwitchProxy;
    static inline std::function<std::shared_ptr<AndroidORXCommonCalllback>()> NewCommonProxy;

    ORXSDKNative();

    void InitSDK(std::function<void()> _initCallback) override;
    void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) override;
    void SetRewardClickListener(std::function<void()> _rewardClickAction) override;
    AppChannel GetChannel() override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    void ShowNativeAd(engine::RectTransform* pRect, engine::Camera* pCam, const std::string& pAdPos) override;
    void ShowBanner(ORXBannerAlign _bannerAlign) override;
    void HideBanner() override;
    void ShowInterstitialAd(ORXIVAdPositionName _adPos, std::function<void()> _callback,
                            IVADType _IvType) override;
    void ShowRewardAd(ORXRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                      std::function<void()> _showFailedCallback) override;
    void SetShowSDKToast(bool _useSDKToast) override;
    bool IsReadyRewardAd() override;
    bool IsReadyInterstitialAd() override;
    void LogEvent(const std::string& _eventSort) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                  const std::string& _key02, const std::string& _value02) override;
    void LogEvent(const std::string& _eventSort, const ORXEventMap& _eventDic) override;
    void LevelStart(int _level) override;
    void LevelStart(const std::string& _level) override;
    bool LevelEnd(int _level, StageResult _stageResult) override;
    bool LevelEnd(const std::string& _level, StageResult _stageResult) override;
    void LogRewardAdBtnShow(const std::string& _pos) override;
    std::string GetConfigStr(const std::string& _key) override;
    int GetConfigInt(const std::string& _key) override;
    bool GetConfigBool(const std::string& _key) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenMoreGame() override;
    void OpenUrlByBrowser(const std::string& _url) override;
    void OpenPolicyPop() override;
    void Toast(const std::string& _text) override;
    void Shake(int _shakeType, float _intensity) override;
    void SetUserSourceListener(ORXSDKCallback::UserSourceCallback _userSourceAction) override;
    void SetUserSourceListener(
        ORXSDKCallback::UserSourceCampaignCallback _userSourceActionWithCampaignName) override;
    void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                   std::function<void(FunctionType, bool)> _functionSwitchCallback) override;
    void SetORXCommonCallback(ORXSDKCallback::CommonCallback _commonCallback) override;
    void SetLogEnable(bool _enable) override;
    void ShareTxt(const std::string& _shareTxt) override;
    void RegistAPNS() override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            int badge, const std::string& title, const std::string& subTitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& notiId) override;

    // Outside the interface; nothing in the game calls them.
    void SetPluginSDKVersion(const std::string& sdkVersion);
    void LogTrackingEvent(TrackingEventType _eventType);

private:
    // The default handed to the SDK with a read of `_key` (the no-value text when the key has none).
    std::string GetConfigDefaultValue(const std::string& _key) const;
    // Copies the defaults table (once).
    void SetOnlineConfigInit();
    static ORXNativeInterface& Native() { return ORXNativeInterface::Instance(); }

    std::map<std::string, ORXParamValue> mDefaultConfig;
};
