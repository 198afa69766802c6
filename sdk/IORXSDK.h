/*
 * Defines an abstract interface, so that callers can work with the SDK without knowing which
 * back-end carries out the calls. Requests go in as plain values, and outcomes that take time come
 * back through function objects, either handed over with a request, as for ads, or set once as
 * listeners. Channel, readiness and configuration queries return their answer directly.
 */
#pragma once
// The contract through which the SDK manager reaches the publisher's SDK: start-up, focus, ads of four
// kinds, analytics events, level start and end, remote configuration, channel, user source, function
// switches, web pages, toast, vibration, sharing and local notifications. Every operation returns as
// soon as its native call does; later results arrive through the callbacks handed in.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKEnums.h"

namespace engine {
// Declared only, because ShowNativeAd takes pointers; an implementation that uses the objects
// includes their headers itself.
class Camera;
class RectTransform;
}  // namespace engine

using ORXEventMap = std::map<std::string, std::string>;

class IORXSDK {
public:
    // Virtual so that deleting a back-end through an IORXSDK pointer runs its own destructor.
    virtual ~IORXSDK() = default;

    // The callback takes no argument, so it cannot tell its receiver whether start-up succeeded.
    virtual void InitSDK(std::function<void()> _initCallback) = 0;
    virtual void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) = 0;
    virtual void SetRewardClickListener(std::function<void()> _rewardClickAction) = 0;
    virtual AppChannel GetChannel() = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void ShowNativeAd(engine::RectTransform* pRect, engine::Camera* pCam,
                              const std::string& pAdPos) = 0;
    virtual void ShowBanner(ORXBannerAlign _bannerAlign) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitialAd(ORXIVAdPositionName _adPos, std::function<void()> _callback,
                                    IVADType _IvType) = 0;
    // Two ways to end: the first callback carries a flag that tells whether the reward was earned,
    // the second is for a video that could not be shown. A caller that must react to each outcome
    // has to handle both, as ADHelper::PlayRV does with its tip.
    virtual void ShowRewardAd(ORXRVPositionName _adPos, std::function<void(bool)> _rewardCallback,
                              std::function<void()> _showFailedCallback) = 0;
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;
    virtual bool IsReadyRewardAd() = 0;
    virtual bool IsReadyInterstitialAd() = 0;
    virtual void LogEvent(const std::string& _eventSort) = 0;
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key,
                          const std::string& _value) = 0;
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key01,
                          const std::string& _value01, const std::string& _key02,
                          const std::string& _value02) = 0;
    // For any number of pairs. The map holds each key once and in sorted order, so the order of
    // insertion is lost.
    virtual void LogEvent(const std::string& _eventSort, const ORXEventMap& _eventDic) = 0;
    virtual void LevelStart(int _level) = 0;
    virtual void LevelStart(const std::string& _level) = 0;
    virtual bool LevelEnd(int _level, StageResult _stageResult) = 0;
    virtual bool LevelEnd(const std::string& _level, StageResult _stageResult) = 0;
    virtual void LogRewardAdBtnShow(const std::string& _pos) = 0;
    // The three readers return bare values with no sign of whether the key was found, so a caller
    // cannot tell an absent key from a real value by the result alone.
    virtual std::string GetConfigStr(const std::string& _key) = 0;
    virtual int GetConfigInt(const std::string& _key) = 0;
    virtual bool GetConfigBool(const std::string& _key) = 0;
    virtual void Review() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void OpenUrlByBrowser(const std::string& _url) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void Toast(const std::string& _text) = 0;
    virtual void Shake(int _shakeType, float _intensity) = 0;
    virtual void SetUserSourceListener(ORXSDKCallback::UserSourceCallback _userSourceAction) = 0;
    virtual void SetUserSourceListener(
        ORXSDKCallback::UserSourceCampaignCallback _userSourceActionWithCampaignName) = 0;
    // The callback gets the switch as a FunctionType, while the Java listener reports it as a key
    // name, so a name has to be matched to its switch on the way.
    virtual void SetFunctionSwitchListener(
        const std::vector<FunctionType>& _functionKeys,
        std::function<void(FunctionType, bool)> _functionSwitchCallback) = 0;
    virtual void SetORXCommonCallback(ORXSDKCallback::CommonCallback _commonCallback) = 0;
    virtual void SetLogEnable(bool _enable) = 0;
    virtual void ShareTxt(const std::string& _shareTxt) = 0;
    virtual void RegistAPNS() = 0;
    // `notiId` is what RemoveNotification takes later, so a caller that wants to cancel a single
    // notification has to keep it.
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, int badge, const std::string& title,
                                    const std::string& subTitle) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
};
