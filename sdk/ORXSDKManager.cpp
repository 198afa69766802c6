/*
 * Gives the game one entry point to the publisher SDK and passes its requests on to a bridge
 * object held behind the IORXSDK interface. Around that forwarding it keeps its own rules:
 * start-up runs once, a no-ads flag short-circuits ad requests, and the login count, pass count
 * and review flag persist in Prefs. InitSDK raises the login count and a won level raises the pass
 * count; CheckReviewPop later reads the login count to decide whether to ask for a review.
 */
#include "sdk/ORXSDKManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/NativeTool.h"
#include "sdk/Loom.h"
#include "sdk/ORXSDKNative.h"
#include "sdk/StaticOtherConfig.h"

ENGINE_REGISTER_TYPE(ORXSDKManager) {}

namespace {
// The framework's vibration service reaches the SDK through this manager.
const bool kShakeHooked = [] {
    // The manager is looked up when a shake is requested, not while statics are being initialised,
    // so installing the hook does not create the singleton early.
    NativeTool::SdkShake = [](int type, float intensity) {
        ORXSDKManager::Instance()->Shake(type, intensity);
    };
    // The value itself carries nothing; initialising the constant is what runs the assignment
    // above.
    return true;
}();
}  // namespace

void ORXSDKManager::OnInstanceCreate() {
    ORXSingleton<ORXSDKManager>::OnInstanceCreate();
    mSDK = std::make_unique<ORXSDKNative>();
    // The main-thread queue must exist before the SDK can report from its own threads.
    Loom::Initialize();
}

// Creates the bridge on demand, so a call that arrives while mSDK is still null gets a working
// object instead of a null dereference.
IORXSDK& ORXSDKManager::Sdk() {
    if (!mSDK) mSDK = std::make_unique<ORXSDKNative>();
    return *mSDK;
}

// The counters have no cached copy: each read goes to Prefs, and a key that was never written
// reads as 0.
int ORXSDKManager::mLoginCount() const { return engine::Prefs::GetInt(LoginCountKey, 0); }
void ORXSDKManager::SetLoginCount(int value) { engine::Prefs::SetInt(LoginCountKey, value); }
int ORXSDKManager::mPassCount() const { return engine::Prefs::GetInt(PassCountKey, 0); }
void ORXSDKManager::SetPassCount(int value) { engine::Prefs::SetInt(PassCountKey, value); }
// Stored as an integer, where only exactly 1 means true.
bool ORXSDKManager::mHasPoppedReview() const { return engine::Prefs::GetInt(HasPoppedReviewKey, 0) == 1; }
void ORXSDKManager::SetHasPoppedReview(bool value) {
    engine::Prefs::SetInt(HasPoppedReviewKey, value ? 1 : 0);
}

// Turning the flag on also takes down a banner that is already showing. Turning it off only lifts
// the block: no banner returns until ShowBanner is called again.
void ORXSDKManager::SetIsNoAllAD(bool value) {
    mIsNoAllAD = value;
    if (value) HideBanner();
}

// Only the first call has an effect. A later one returns before its callback is handed over, so
// that callback is never run and the login count does not move.
void ORXSDKManager::InitSDK(std::function<void()> initCallback) {
    if (mIsInitCalled) return;
    Loom::Initialize();
    Sdk().InitSDK(std::move(initCallback));
    mIsInitCalled = true;
    // Counts once per run of the game: the first ever start goes from 0 to 1, which is the value
    // CheckReviewPop treats as the first login.
    SetLoginCount(mLoginCount() + 1);
    GetChannel();
}

void ORXSDKManager::SetGameFocusListener(std::function<void(bool)> listener) {
    Sdk().SetGameFocusListener(std::move(listener));
}
void ORXSDKManager::SetORXCommonCallback(ORXSDKCallback::CommonCallback callback) {
    Sdk().SetORXCommonCallback(std::move(callback));
}
void ORXSDKManager::SetFunctionSwitchListener(const std::vector<FunctionType>& keys,
                                              std::function<void(FunctionType, bool)> callback) {
    Sdk().SetFunctionSwitchListener(keys, std::move(callback));
}
void ORXSDKManager::SetRewardClickListener(std::function<void()> listener) {
    Sdk().SetRewardClickListener(std::move(listener));
}
// The overload is picked by the listener's parameters: three include the campaign name, two leave
// it out. A bare nullptr fits both and does not compile.
void ORXSDKManager::SetUserSourceListener(ORXSDKCallback::UserSourceCampaignCallback listener) {
    Sdk().SetUserSourceListener(std::move(listener));
}
void ORXSDKManager::SetUserSourceListener(ORXSDKCallback::UserSourceCallback listener) {
    Sdk().SetUserSourceListener(std::move(listener));
}

// Sets the game's own log switch and the bridge's together, so the two stay in step.
void ORXSDKManager::SetLogEnable(bool enable) {
    StaticOtherConfig::isLogEnabled = enable;
    Sdk().SetLogEnable(enable);
}

AppChannel ORXSDKManager::GetChannel() { return Sdk().GetChannel(); }

void ORXSDKManager::ShowBanner(ORXBannerAlign align) {
    if (!mIsNoAllAD) Sdk().ShowBanner(align);
}
// Not blocked by the no-ads flag, because SetIsNoAllAD calls it just after setting that flag.
void ORXSDKManager::HideBanner() { Sdk().HideBanner(); }

void ORXSDKManager::ShowNative(engine::RectTransform* pRect, engine::Camera* pCam,
                               const std::string& pAdPos) {
    if (!mIsNoAllAD) Sdk().ShowNativeAd(pRect, pCam, pAdPos);
}
void ORXSDKManager::RemoveNative() { Sdk().RemoveNativeAd(); }
bool ORXSDKManager::IsReadyNativeAd() { return Sdk().IsReadyNativeAd(); }
bool ORXSDKManager::IsReadyInterstitialAd() { return Sdk().IsReadyInterstitialAd(); }
// Readiness ignores the no-ads flag. With ads off, false here does not mean ShowRewardAd would
// fail: it would still grant the reward.
bool ORXSDKManager::IsReadyRewardAd() { return Sdk().IsReadyRewardAd(); }

// With ads off the callback runs at once, on the calling thread and before this returns, so the
// game's flow continues as if an ad had ended. The caller must be ready for that immediate call.
void ORXSDKManager::ShowInterstitialAd(ORXIVAdPositionName adPos, std::function<void()> callback,
                                       IVADType ivType) {
    if (mIsNoAllAD) {
        if (callback) callback();
        return;
    }
    Sdk().ShowInterstitialAd(adPos, std::move(callback), ivType);
}

// With ads off the reward is granted immediately with true and showFailedCallback is dropped
// unused.
void ORXSDKManager::ShowRewardAd(ORXRVPositionName adPos, std::function<void(bool)> rewardCallback,
                                 std::function<void()> showFailedCallback, bool showSDKToast) {
    if (mIsNoAllAD) {
        if (rewardCallback) rewardCallback(true);
        return;
    }
    // Set ahead of the request, since the bridge's ShowRewardAd has no parameter for it.
    Sdk().SetShowSDKToast(showSDKToast);
    Sdk().ShowRewardAd(adPos, std::move(rewardCallback), std::move(showFailedCallback));
}

void ORXSDKManager::LogEvent(const std::string& eventName) { Sdk().LogEvent(eventName); }
void ORXSDKManager::LogEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    Sdk().LogEvent(eventName, key, value);
}
void ORXSDKManager::LogEvent(const std::string& eventName, const std::string& key01,
                             const std::string& value01, const std::string& key02,
                             const std::string& value02) {
    Sdk().LogEvent(eventName, key01, value01, key02, value02);
}
void ORXSDKManager::LogEvent(const std::string& eventName, const ORXEventMap& values) {
    Sdk().LogEvent(eventName, values);
}

void ORXSDKManager::LevelStart(const std::string& level) { Sdk().LevelStart(level); }
void ORXSDKManager::LevelStart(int level) { LevelStart(std::to_string(level)); }

// Only StageSucc raises the stored pass count; a fail, retry or back is just reported. The result
// is always true and says nothing about delivery.
bool ORXSDKManager::LevelEnd(const std::string& level, StageResult result) {
    Sdk().LevelEnd(level, result);
    if (result == StageResult::StageSucc) SetPassCount(mPassCount() + 1);
    return true;
}

// Goes through the text overload, so level 12 is reported as "12" and a win is counted exactly
// once.
bool ORXSDKManager::LevelEnd(int level, StageResult result) {
    LevelEnd(std::to_string(level), result);
    return true;
}

void ORXSDKManager::LogRewardAdBtnShow(const std::string& pos) { Sdk().LogRewardAdBtnShow(pos); }

// The key travels as its enumerator name, so renaming an ORXParamKey value changes which
// configuration entry is asked for.
std::string ORXSDKManager::GetConfigStr(ORXParamKey key) { return Sdk().GetConfigStr(engine::EnumName(key)); }
int ORXSDKManager::GetConfigInt(ORXParamKey key) { return Sdk().GetConfigInt(engine::EnumName(key)); }
bool ORXSDKManager::GetConfigBool(ORXParamKey key) { return Sdk().GetConfigBool(engine::EnumName(key)); }

void ORXSDKManager::Review() { Sdk().Review(); }
void ORXSDKManager::OpenMoreGame() { Sdk().OpenMoreGame(); }
void ORXSDKManager::OpenPolicyPop() { Sdk().OpenPolicyPop(); }
void ORXSDKManager::OpenUrlByBrowser(const std::string& url) { Sdk().OpenUrlByBrowser(url); }
void ORXSDKManager::Toast(const std::string& text) { Sdk().Toast(text); }
void ORXSDKManager::Shake(int shakeType, float intensity) { Sdk().Shake(shakeType, intensity); }
void ORXSDKManager::Share(const std::string& shareText) { Sdk().ShareTxt(shareText); }

void ORXSDKManager::RegistNotification(const std::string& notiId, const std::string& body,
                                       const std::string& fireDate, int badge, const std::string& title,
                                       const std::string& subTitle) {
    Sdk().RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}
void ORXSDKManager::RemoveNotification(const std::string& notiId) { Sdk().RemoveNotification(notiId); }
void ORXSDKManager::RemoveAllNotifications() { Sdk().RemoveAllNotifications(); }

// Asks at most once for as long as the Prefs flag is kept. The level must equal the configured one
// exactly: with 1 login only reviewLevelFirstLogin matches, with 3 only reviewLevelLaterLogin. A
// count of 0, before InitSDK has ever run, never matches.
bool ORXSDKManager::CheckReviewPop(int pLevel) {
    if (mHasPoppedReview()) return false;
    int logins = mLoginCount();
    if (logins == 1 && pLevel == StaticOtherConfig::reviewLevelFirstLogin) {
        engine::Log::Info(ReviewFirstLoginLine);
    } else if (logins >= 2 && pLevel == StaticOtherConfig::reviewLevelLaterLogin) {
        engine::Log::Info(ReviewLaterLoginLine);
    } else {
        return false;
    }
    // Saved before the request goes out, so later checks stop at the first test. Returning true
    // means a review was requested, not that the player left one.
    SetHasPoppedReview(true);
    Review();
    return true;
}

void ORXSDKManager::LogTrackingEvent(TrackingEventType /*eventType*/) {}
