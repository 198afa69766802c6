// The SDK demo screen: its start-up registers and starts the SDK, and each button reaches its operation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/OrvikSDKDemo.h"

namespace {

class OrvikSDKDemoTest : public SdkTest {
protected:
    // The calls made since the last clear, as their texts.
    std::vector<std::string> Calls() const { return mScripted->Calls(); }
};

TEST_F(OrvikSDKDemoTest, EachButtonReachesItsOperation) {
    UseScripted();
    auto* screen = engine::GameObject::CreateUI("Demo");
    auto* demo = screen->AddComponent<OrvikSDKDemo>();
    auto* area = engine::GameObject::CreateUI("NativeArea", screen);
    demo->nativeImage = engine::Ref<engine::Image>(area->AddComponent<engine::Image>());
    engine::Engine::Tick(0.02f);  // Start
    auto startup = Calls();
    ASSERT_GE(startup.size(), 3u);
    EXPECT_EQ(startup[0], "SetUserSourceCallbackWithCampaignName(null)");
    EXPECT_NE(std::find(startup.begin(), startup.end(), "Init()"), startup.end());
    EXPECT_NE(std::find(startup.begin(), startup.end(), "SetLogEnable(true)"), startup.end());
    EXPECT_NE(std::find(startup.begin(), startup.end(), "SetRewardClickListener()"), startup.end());

    struct Case {
        const char* button;
        std::function<void()> press;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Init", [&] { demo->OnButton_Init(); }, {}},
        {"LogEvent", [&] { demo->OnButton_LogEventClick(); },
         {"onEvent(demo_event)", "onEvent(demo_event, key1, value1)",
          "onEvent(demo_event, key1, value1, key2, value2)", "onEvent(demo_event, {same=same})"}},
        {"ShowRewardAd", [&] { demo->OnButton_ShowRewardAd(); },
         {"SetShowSDKToast(false)", "showRewardAd(RV_GetDoubleCoin, -1)"}},
        {"ShowInterstitialAd shares", [&] { demo->OnButton_ShowInterstitialAd(); },
         {"ShareTxt(Come and play Element Lines!)"}},
        {"IsReadyIV", [&] { demo->OnButton_IsReadyIV(); }, {"isInterstitialAdReady()"}},
        {"IsReadyRV", [&] { demo->OnButton_IsReadyRV(); }, {"isRewardAdReady()"}},
        {"GetChannel", [&] { demo->OnButton_GetChannel(); }, {"GetChannel()"}},
        {"LevelStart", [&] { demo->OnButton_LevelStart(); }, {"LevelStart(1)"}},
        {"LevelSucc", [&] { demo->OnButton_LevelSucc(); }, {"LevelEnd(1, 0)"}},
        {"LevelFailed", [&] { demo->OnButton_LevelFailed(); }, {"LevelEnd(2, 1)"}},
        {"LevelRetry", [&] { demo->OnButton_LevelRetry(); }, {"LevelEnd(3, 2)"}},
        {"LevelBack", [&] { demo->OnButton_LevelBack(); }, {"LevelEnd(demo-level, 3)"}},
        {"OpenMoreGame", [&] { demo->OnButton_OpenMoreGame(); }, {"OpenMoreGame()"}},
        {"OpenPrivacyUrl", [&] { demo->OnButton_OpenPrivacyUrl(); }, {"OpenPolicyPop()"}},
        {"Review", [&] { demo->OnButton_ReviewBtn(); }, {"Review()"}},
        {"ShowBanner", [&] { demo->OnButton_ShowBanner(); }, {"showBannerAd(34)"}},
        {"HideBanner", [&] { demo->OnButton_HideBanner(); }, {"hideBannerAd()"}},
        {"ShowNativeAd", [&] { demo->OnShowNativeAd(); }, {"ShowNativeAd()"}},
        {"SetGameFocusListener", [&] { demo->OnButton_SetGameFocusListener(); }, {"SetGameFocusListener()"}},
        {"CommonCallback", [&] { demo->OnButton_CommonCallback(); }, {"SetSDKCommonCallback(null)"}},
        {"UserSource", [&] { demo->OnButton_UserSource(); }, {"SetUserSourceCallbackWithCampaignName(null)"}},
        {"GetConfigStr", [&] { demo->OnButton_GetConfigStr(); }, {"GetConfigString(LevelList, 1,2,3,4,5)"}},
        {"GetConfigBool", [&] { demo->OnButton_GetConfigBool(); }, {"GetConfigBool(HasBlock, false)"}},
        {"GetConfigInt", [&] { demo->OnButton_GetConfigInt(); }, {"GetConfigInt(BonusDiamond, 5000)"}},
    };
    for (const Case& c : cases) {
        mScripted->ClearCalls();
        c.press();
        EXPECT_EQ(Calls(), c.calls) << c.button;
    }
}

}  // namespace
