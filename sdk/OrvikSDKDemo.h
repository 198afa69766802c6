#pragma once
// A test screen for the SDK bridge: its public handlers are bound to the buttons of a demo scene, one per
// SDK operation, each calling the SDK manager directly and logging what happens. The game never opens it;
// the scene SDKDemo holds it (elementlines --sdk-demo).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class OrvikSDKDemo : public engine::Behaviour {
    ENGINE_TYPE(OrvikSDKDemo, engine::Behaviour)
public:
    static constexpr std::string_view LogPrefix = "SDK demo: ";
    static constexpr std::string_view ShareText = "Come and play Element Lines!";
    static constexpr std::string_view LevelText = "demo-level";
    static constexpr std::string_view EventName = "demo_event";

    // The area over which the native ad is shown (set in the scene).
    engine::Ref<engine::Image> nativeImage;

    void Start() override;

    void OnButton_Init();
    void OnButton_SetLogEnable();
    void OnButton_OpenUserTermBtn();
    void OnButton_OpenLocalPush();
    void OnButton_LogEventClick();
    void OnButton_ShowRewardAd();
    void OnButton_ShowInterstitialAd();
    void OnButton_IsReadyIV();
    void OnButton_IsReadyRV();
    void OnButton_GetChannel();
    void OnButton_LevelStart();
    void OnButton_LevelSucc();
    void OnButton_LevelFailed();
    void OnButton_LevelRetry();
    void OnButton_LevelBack();
    void OnButton_OpenMoreGame();
    void OnButton_OpenPrivacyUrl();
    void OnButton_ReviewBtn();
    void OnButton_ShowBanner();
    void OnButton_HideBanner();
    void OnShowNativeAd();
    void OnButton_SetGameFocusListener();
    void OnButton_CommonCallback();
    void OnButton_UserSource();
    void OnButton_GetConfigStr();
    void OnButton_GetConfigBool();
    void OnButton_GetConfigInt();

private:
    void InitSDK();
    static void Log(std::string_view line);
};
