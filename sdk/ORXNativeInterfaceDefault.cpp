#include "sdk/ORXNativeInterfaceDefault.h"

#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKConst.h"

namespace {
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

void ORXNativeInterfaceDefault::CompleteRewardNotEarned() { ORXSDKCallback::RunRewardCallback(false); }

void ORXNativeInterfaceDefault::LevelEnd(const std::string&, StageResult) {}
void ORXNativeInterfaceDefault::SetUserSourceCallback(
    std::shared_ptr<AndroidORXUserSourceCalllbackWithCampaignName>) {}
void ORXNativeInterfaceDefault::SetRewardAdCallback(std::shared_ptr<AndroidRewardADORXAdCallback>) {}
void ORXNativeInterfaceDefault::showRewardAd(const std::string&, int,
                                             const std::map<std::string, std::string>&) {
    CompleteRewardNotEarned();
}
void ORXNativeInterfaceDefault::setVideoAdCallback(std::shared_ptr<AndroidInterADORXAdCallback>) {}
void ORXNativeInterfaceDefault::RemoveNotification(const std::string&) {}
void ORXNativeInterfaceDefault::SetPluginSDKVersion(const std::string&) {}
void ORXNativeInterfaceDefault::SetFunctionSwitchCalllback(const std::vector<FunctionType>&,
                                                           std::shared_ptr<AndroidFunctionSwitchCalllback>) {}
void ORXNativeInterfaceDefault::ShareTxt(const std::string&) {}
void ORXNativeInterfaceDefault::showBannerAd(ORXBannerAlign) {}
bool ORXNativeInterfaceDefault::isVideoAdReady() { return false; }
void ORXNativeInterfaceDefault::showInterstitialAd() { CompleteInterstitial(); }
void ORXNativeInterfaceDefault::hideBannerAd() {}
void ORXNativeInterfaceDefault::onEvent(const std::string&, const std::string&, const std::string&) {}
int ORXNativeInterfaceDefault::GetConfigInt(const std::string&, int _default) { return _default; }
void ORXNativeInterfaceDefault::RemoveAllNotifications() {}
void ORXNativeInterfaceDefault::SetLogEnable(bool) {}
bool ORXNativeInterfaceDefault::isRewardAdReady() { return false; }
void ORXNativeInterfaceDefault::showInterstitialAd(const std::string&, IVADType) { CompleteInterstitial(); }
void ORXNativeInterfaceDefault::LevelStart(const std::string&) {}
void ORXNativeInterfaceDefault::dialogTips(const std::string&, const std::string&) {}
void ORXNativeInterfaceDefault::RemoveNativeAd() {}
bool ORXNativeInterfaceDefault::isInterstitialAdReady() { return false; }
std::string ORXNativeInterfaceDefault::GetConfigString(const std::string&, const std::string& _default) {
    return _default;
}
void ORXNativeInterfaceDefault::loadVideoAD() {}
void ORXNativeInterfaceDefault::OpenUserTermURL() {}
// Without a device SDK the window is the device: its focus changes are reported as the SDK's pause and
// resume, so the game stops its music and time while it is in the background.
void ORXNativeInterfaceDefault::SetGameFocusListener(std::function<void(bool)> _gameFocusAction) {
    ORXNativeInterface::SetGameFocusListener(std::move(_gameFocusAction));
    engine::Engine::focusChanged().RemoveFunction(&ForwardWindowFocus);
    engine::Engine::focusChanged().AddFunction(&ForwardWindowFocus);
}

void ORXNativeInterfaceDefault::ForwardWindowFocus(bool focused) {
    if (focused) ORXSDKCallback::OnResume();
    else ORXSDKCallback::OnPause();
}
void ORXNativeInterfaceDefault::onEvent(const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&) {}
void ORXNativeInterfaceDefault::OpenMoreGame() {}
void ORXNativeInterfaceDefault::OpenPrivacyURL() {}
void ORXNativeInterfaceDefault::openWebUrl(const std::string&) {}
void ORXNativeInterfaceDefault::OpenPolicyPop() {}
void ORXNativeInterfaceDefault::toast(const std::string&) {}
void ORXNativeInterfaceDefault::showRewardAd(const std::string&, int) { CompleteRewardNotEarned(); }
void ORXNativeInterfaceDefault::SetShowSDKToast(bool) {}
void ORXNativeInterfaceDefault::onEvent(const std::string&, const std::map<std::string, std::string>&) {}
void ORXNativeInterfaceDefault::onEvent(const std::string&) {}
void ORXNativeInterfaceDefault::loadRewardAD() {}
bool ORXNativeInterfaceDefault::GetConfigBool(const std::string&, bool _default) { return _default; }
void ORXNativeInterfaceDefault::openUrlBrowser(const std::string&) {}
bool ORXNativeInterfaceDefault::isBannerAdReady() { return false; }
void ORXNativeInterfaceDefault::showVideoAd(const std::string&, int) {}
void ORXNativeInterfaceDefault::SetBannerAdCallback(std::shared_ptr<AndroidBannerADORXAdCallback>) {}
std::string ORXNativeInterfaceDefault::GetChannel() { return std::string(ORXSDKConst::NoValue); }
void ORXNativeInterfaceDefault::Review() {}
void ORXNativeInterfaceDefault::Init(std::function<void()> _initCallback) {
    RunGuarded("init", _initCallback);
}
void ORXNativeInterfaceDefault::SetRewardClickListener(std::function<void()>) {}
void ORXNativeInterfaceDefault::shake(int, float) {}
bool ORXNativeInterfaceDefault::IsReadyNativeAd() { return false; }
void ORXNativeInterfaceDefault::loadInterstitialAD() {}
void ORXNativeInterfaceDefault::setInterstitalAdCallback(std::shared_ptr<AndroidInterADORXAdCallback>) {}
void ORXNativeInterfaceDefault::SetUserSourceCallback(std::shared_ptr<AndroidORXUserSourceCalllback>) {}
void ORXNativeInterfaceDefault::LogTrackingEvent(TrackingEventType) {}
void ORXNativeInterfaceDefault::SetSDKCommonCallback(std::shared_ptr<AndroidORXCommonCalllback>) {}
void ORXNativeInterfaceDefault::ShowNativeAd(engine::RectTransform*, engine::Camera*, const std::string&) {}
void ORXNativeInterfaceDefault::RegistNotification(const std::string&, const std::string&, const std::string&,
                                                   int, const std::string&, const std::string&) {}
void ORXNativeInterfaceDefault::RegistAPNS() {}
void ORXNativeInterfaceDefault::cancelShake() {}
void ORXNativeInterfaceDefault::pushMsg() {}
