/*
 * Drives the SDK manager by hand from a scene and writes the results to the log. Start registers
 * the user-source listener and then starts the SDK; after that the handlers work independently, in
 * whatever order they are pressed. Most write their own name first and then pass fixed demo values
 * to the manager. Answers come back either as a return value logged at once or later through a
 * lambda that logs it. The class keeps no results of its own, so the log is the one place to read
 * them.
 */
#include "sdk/OrvikSDKDemo.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "sdk/ORXSDKConst.h"
#include "sdk/ORXSDKManager.h"

// The strings are separate from the C++ names: renaming a method here leaves its registered name
// as it was, and a handler without an entry is not registered as an operation.
ENGINE_REGISTER_TYPE(OrvikSDKDemo) {
    t.Field("nativeImage", &OrvikSDKDemo::nativeImage);
    t.Operation("OnButton_Init", &OrvikSDKDemo::OnButton_Init);
    t.Operation("OnButton_SetLogEnable", &OrvikSDKDemo::OnButton_SetLogEnable);
    t.Operation("OnButton_OpenUserTermBtn", &OrvikSDKDemo::OnButton_OpenUserTermBtn);
    t.Operation("OnButton_OpenLocalPush", &OrvikSDKDemo::OnButton_OpenLocalPush);
    t.Operation("OnButton_LogEventClick", &OrvikSDKDemo::OnButton_LogEventClick);
    t.Operation("OnButton_ShowRewardAd", &OrvikSDKDemo::OnButton_ShowRewardAd);
    t.Operation("OnButton_ShowInterstitialAd", &OrvikSDKDemo::OnButton_ShowInterstitialAd);
    t.Operation("OnButton_IsReadyIV", &OrvikSDKDemo::OnButton_IsReadyIV);
    t.Operation("OnButton_IsReadyRV", &OrvikSDKDemo::OnButton_IsReadyRV);
    t.Operation("OnButton_GetChannel", &OrvikSDKDemo::OnButton_GetChannel);
    t.Operation("OnButton_LevelStart", &OrvikSDKDemo::OnButton_LevelStart);
    t.Operation("OnButton_LevelSucc", &OrvikSDKDemo::OnButton_LevelSucc);
    t.Operation("OnButton_LevelFailed", &OrvikSDKDemo::OnButton_LevelFailed);
    t.Operation("OnButton_LevelRetry", &OrvikSDKDemo::OnButton_LevelRetry);
    t.Operation("OnButton_LevelBack", &OrvikSDKDemo::OnButton_LevelBack);
    t.Operation("OnButton_OpenMoreGame", &OrvikSDKDemo::OnButton_OpenMoreGame);
    t.Operation("OnButton_OpenPrivacyUrl", &OrvikSDKDemo::OnButton_OpenPrivacyUrl);
    t.Operation("OnButton_ReviewBtn", &OrvikSDKDemo::OnButton_ReviewBtn);
    t.Operation("OnButton_ShowBanner", &OrvikSDKDemo::OnButton_ShowBanner);
    t.Operation("OnButton_HideBanner", &OrvikSDKDemo::OnButton_HideBanner);
    t.Operation("OnShowNativeAd", &OrvikSDKDemo::OnShowNativeAd);
    t.Operation("OnButton_SetGameFocusListener", &OrvikSDKDemo::OnButton_SetGameFocusListener);
    t.Operation("OnButton_CommonCallback", &OrvikSDKDemo::OnButton_CommonCallback);
    t.Operation("OnButton_UserSource", &OrvikSDKDemo::OnButton_UserSource);
    t.Operation("OnButton_GetConfigStr", &OrvikSDKDemo::OnButton_GetConfigStr);
    t.Operation("OnButton_GetConfigBool", &OrvikSDKDemo::OnButton_GetConfigBool);
    t.Operation("OnButton_GetConfigInt", &OrvikSDKDemo::OnButton_GetConfigInt);
}

namespace {
// Looks the manager up on each call instead of keeping a reference. The result is dereferenced
// unchecked, so Instance() must not return null.
ORXSDKManager& M() { return *ORXSDKManager::Instance(); }
}  // namespace

// Being static, it can be called from the capture-free lambdas given to the SDK, which therefore
// hold no pointer to this component and may run after it is gone.
void OrvikSDKDemo::Log(std::string_view line) { engine::Log::Info(std::string(LogPrefix).append(line)); }

void OrvikSDKDemo::Start() { InitSDK(); }

// The user-source listener goes in before the manager's InitSDK, so a source reported during that
// call already has a listener.
void OrvikSDKDemo::InitSDK() {
    OnButton_UserSource();
    OnButton_SetLogEnable();
    M().InitSDK([] { Log("init over"); });
    M().SetLogEnable(true);
    M().SetRewardClickListener([] { Log("rewarded ad clicked"); });
}

// Writes its line and nothing else; starting the SDK is the work of Start, so pressing this does
// not start it again.
void OrvikSDKDemo::OnButton_Init() { Log("Init"); }
void OrvikSDKDemo::OnButton_SetLogEnable() { Log("SetLogEnable"); }
void OrvikSDKDemo::OnButton_OpenUserTermBtn() { Log("OpenUserTerm"); }
void OrvikSDKDemo::OnButton_OpenLocalPush() { Log("OpenLocalPush"); }

// Sends the same event four times to exercise each way of passing parameters: none, one pair, two
// pairs, and a map. One press therefore produces four events.
void OrvikSDKDemo::OnButton_LogEventClick() {
    Log("LogEvent");
    std::string name(EventName);
    M().LogEvent(name);
    M().LogEvent(name, "key1", "value1");
    M().LogEvent(name, "key1", "value1", "key2", "value2");
    M().LogEvent(name, ORXEventMap{{"same", "same"}});
}

void OrvikSDKDemo::OnButton_ShowRewardAd() {
    Log("ShowRewardAd");
    // The first lambda receives the reward flag and the second runs on a show failure. Neither
    // pauses or resumes the game; SDKUtilityTool::PlayRewardAd adds that around the same manager
    // call.
    M().ShowRewardAd(
        ORXRVPositionName::RV_GetDoubleCoin,
        [](bool isReward) { Log(isReward ? "reward: true" : "reward: false"); },
        [] { Log("rewarded ad failed to show"); }, false);
}

void OrvikSDKDemo::OnButton_ShowInterstitialAd() {
    M().Share(std::string(ShareText));
    Log("ShowInterstitialAd");
}

void OrvikSDKDemo::OnButton_IsReadyIV() {
    Log("IsReadyIV");
    Log(M().IsReadyInterstitialAd() ? "interstitial ready" : "interstitial not ready");
}

void OrvikSDKDemo::OnButton_IsReadyRV() {
    Log("IsReadyRV");
    Log(M().IsReadyRewardAd() ? "rewarded ready" : "rewarded not ready");
}

void OrvikSDKDemo::OnButton_GetChannel() {
    Log("GetChannel");
    // Logs the enumerator's name rather than its number, so the line stays readable if the values
    // are renumbered.
    Log(engine::EnumName(M().GetChannel()));
}

// Uses level 1, the same number OnButton_LevelSucc ends, so pressing the two in turn gives a
// matching start and end. The failure and retry handlers use 2 and 3, which keeps their reports
// apart.
void OrvikSDKDemo::OnButton_LevelStart() {
    Log("LevelStart");
    M().LevelStart(1);
}
void OrvikSDKDemo::OnButton_LevelSucc() {
    Log("LevelSucc");
    M().LevelEnd(1, StageResult::StageSucc);
}
void OrvikSDKDemo::OnButton_LevelFailed() {
    Log("LevelFailed");
    M().LevelEnd(2, StageResult::StageFail);
}
void OrvikSDKDemo::OnButton_LevelRetry() {
    Log("LevelRetry");
    M().LevelEnd(3, StageResult::StageRetry);
}
void OrvikSDKDemo::OnButton_LevelBack() {
    Log("LevelBack");
    // Passes the level as text where the other endings pass a number, which exercises the string
    // form of LevelEnd.
    M().LevelEnd(std::string(LevelText), StageResult::StageBack);
}
void OrvikSDKDemo::OnButton_OpenMoreGame() {
    Log("OpenMoreGame");
    M().OpenMoreGame();
}
void OrvikSDKDemo::OnButton_OpenPrivacyUrl() {
    Log("OpenPrivacyUrl");
    M().OpenPolicyPop();
}
void OrvikSDKDemo::OnButton_ReviewBtn() {
    Log("Review");
    M().Review();
}
void OrvikSDKDemo::OnButton_ShowBanner() {
    Log("ShowBanner");
    M().ShowBanner(ORXBannerAlign::BannerCenterBottomAlign);
}
void OrvikSDKDemo::OnButton_HideBanner() {
    Log("HideBanner");
    M().HideBanner();
}

void OrvikSDKDemo::OnShowNativeAd() {
    // An unset image and an image without a rect transform both end up as null here, so the one
    // check below covers both and the SDK is not called without an area.
    engine::RectTransform* rect = nativeImage ? nativeImage->rectTransform() : nullptr;
    if (!rect) {
        engine::Log::Error("SDK demo: no native-ad area set");
        return;
    }
    M().ShowNative(rect, nullptr, std::string(ORXSDKConst::NoValue));
}

void OrvikSDKDemo::OnButton_SetGameFocusListener() {
    Log("SetGameFocusListener");
    M().SetGameFocusListener([](bool focus) { Log(focus ? "focus gained" : "focus lost"); });
}

void OrvikSDKDemo::OnButton_CommonCallback() {
    Log("CommonCallback");
    // Logs every code it is given, with no once-only guard such as SDKUtilityTool::SdkCallback
    // has, so repeated reports all show up.
    M().SetORXCommonCallback([](CommonCallbackCode code, const std::string& msg) {
        Log(engine::EnumName(code) + " " + msg);
    });
}

void OrvikSDKDemo::OnButton_UserSource() {
    Log("UserSource");
    M().SetUserSourceListener([](bool isOrganic, const std::string& source, const std::string& campaign) {
        // Two lines per report: for an organic user with source "a" and campaign "b" they are
        // "true a b" and then "organic user".
        Log(std::string(isOrganic ? "true" : "false") + " " + source + " " + campaign);
        Log(isOrganic ? "organic user" : "non-organic user");
    });
}

void OrvikSDKDemo::OnButton_GetConfigStr() {
    Log("GetConfigStr");
    Log(M().GetConfigStr(ORXParamKey::LevelList));
}
void OrvikSDKDemo::OnButton_GetConfigBool() {
    Log("GetConfigBool");
    Log(M().GetConfigBool(ORXParamKey::HasBlock) ? "true" : "false");
}
void OrvikSDKDemo::OnButton_GetConfigInt() {
    Log("GetConfigInt");
    Log(std::to_string(M().GetConfigInt(ORXParamKey::BonusDiamond)));
}
