// The SDK demo screen: its start-up registers and starts the SDK, and each button reaches its operation.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "SdkTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "sdk/OrvikSDKDemo.h"
#include "support/PointerInput.h"

namespace {

// Calls() reads mScripted, so a test has to call UseScripted first, as both tests here do.
class OrvikSDKDemoTest : public SdkTest {
protected:
    // The calls made since the last clear, as their texts.
    std::vector<std::string> Calls() const { return mScripted->Calls(); }
};

// Calls the handlers directly, without a scene or real buttons, so a failure here points to the
// handler and not to the wiring of a button. The scene test below covers the wiring.
TEST_F(OrvikSDKDemoTest, EachButtonReachesItsOperation) {
    UseScripted();
    auto* screen = engine::GameObject::CreateUI("Demo");
    auto* demo = screen->AddComponent<OrvikSDKDemo>();
    auto* area = engine::GameObject::CreateUI("NativeArea", screen);
    // Set before the first frame, so that the component already has its image when Start runs.
    demo->nativeImage = engine::Ref<engine::Image>(area->AddComponent<engine::Image>());
    engine::Engine::Tick(0.02f);  // Start
    auto startup = Calls();
    // An ASSERT, because startup[0] is read next and must exist.
    ASSERT_GE(startup.size(), 3u);
    // The user-source listener has to be the very first call, ahead of Init. The other start-up
    // calls are only looked for anywhere in the list, so their order among themselves is free.
    EXPECT_EQ(startup[0], "SetUserSourceCallbackWithCampaignName(null)");
    EXPECT_NE(std::find(startup.begin(), startup.end(), "Init()"), startup.end());
    EXPECT_NE(std::find(startup.begin(), startup.end(), "SetLogEnable(true)"), startup.end());
    EXPECT_NE(std::find(startup.begin(), startup.end(), "SetRewardClickListener()"), startup.end());

    struct Case {
        const char* button;
        std::function<void()> press;
        std::vector<std::string> calls;
    };
    // The rows run in order on one demo component that has already started. Init expects an empty
    // list: pressing it after start-up sends nothing more to the native side. The interstitial
    // button expects a share call and no ad, and LevelBack sends a text where the other level
    // buttons send a number.
    const Case cases[] = {
        {"Init", [&] { demo->OnButton_Init(); }, {}},
        {"LogEvent",
         [&] { demo->OnButton_LogEventClick(); },
         {"onEvent(demo_event)", "onEvent(demo_event, key1, value1)",
          "onEvent(demo_event, key1, value1, key2, value2)", "onEvent(demo_event, {same=same})"}},
        {"ShowRewardAd",
         [&] { demo->OnButton_ShowRewardAd(); },
         {"SetShowSDKToast(false)", "showRewardAd(RV_GetDoubleCoin, -1)"}},
        {"ShowInterstitialAd shares",
         [&] { demo->OnButton_ShowInterstitialAd(); },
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
        // Clears the start-up calls before the first row and each row's calls before the next, so
        // the comparison sees one press only.
        mScripted->ClearCalls();
        c.press();
        EXPECT_EQ(Calls(), c.calls) << c.button;
    }
}

// The demo scene as a player reaches it (elementlines --sdk-demo): every button of the scene, tapped at its
// place on the screen through the UI event system, reaches its operation through the SDK manager.
class OrvikSDKDemoSceneTest : public OrvikSDKDemoTest {
protected:
    // The base set-up runs first, then the global engine settings are made on top. The asset roots
    // must be known before SDKDemo is loaded, and the fixed size of 540 by 960 gives the buttons
    // the same places on every run.
    void SetUp() override {
        OrvikSDKDemoTest::SetUp();
        engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
        engine::Screen::SetSize(540, 960);
    }
    // The shared tap helper knows nothing of this engine loop, so it is handed a function that
    // advances one frame of 0.02 seconds.
    static void TapOn(const engine::GameObject* node) {
        test::TapOn(node, [] { engine::Engine::Tick(0.02f); });
    }
};

// Goes through the real scene: every button found under the root is tapped and must appear in one
// of two tables, one for buttons that reach the SDK and one for those that only log. A button
// added to the scene therefore fails the test until it is listed.
TEST_F(OrvikSDKDemoSceneTest, EveryButtonOfTheSceneReachesTheSdk) {
    UseScripted();
    engine::SceneManager::LoadScene("SDKDemo");
    // Start has to run before the start-up calls are read below, and the scene has to be in place
    // before any tap.
    engine::Engine::RunFrames(3, 0.02f);
    engine::GameObject* root = engine::GameObject::Find("SDKDemo");
    // ASSERT is used for the root and its component because both are dereferenced right after.
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<OrvikSDKDemo>(), nullptr);
    EXPECT_NE(root->GetComponent<OrvikSDKDemo>()->nativeImage.get(), nullptr);
    const auto startup = Calls();
    EXPECT_NE(std::find(startup.begin(), startup.end(), "Init()"), startup.end());

    // Button -> the calls it makes; a log-only button -> its log line.
    const std::map<std::string, std::vector<std::string>> calls = {
        {"Btn_LogEventClick",
         {"onEvent(demo_event)", "onEvent(demo_event, key1, value1)",
          "onEvent(demo_event, key1, value1, key2, value2)", "onEvent(demo_event, {same=same})"}},
        {"Btn_ShowRewardAd", {"SetShowSDKToast(false)", "showRewardAd(RV_GetDoubleCoin, -1)"}},
        {"Btn_ShowInterstitialAd", {"ShareTxt(Come and play Element Lines!)"}},
        {"Btn_IsReadyIV", {"isInterstitialAdReady()"}},
        {"Btn_IsReadyRV", {"isRewardAdReady()"}},
        {"Btn_GetChannel", {"GetChannel()"}},
        {"Btn_LevelStart", {"LevelStart(1)"}},
        {"Btn_LevelSucc", {"LevelEnd(1, 0)"}},
        {"Btn_LevelFailed", {"LevelEnd(2, 1)"}},
        {"Btn_LevelRetry", {"LevelEnd(3, 2)"}},
        {"Btn_LevelBack", {"LevelEnd(demo-level, 3)"}},
        {"Btn_OpenMoreGame", {"OpenMoreGame()"}},
        {"Btn_OpenPrivacyUrl", {"OpenPolicyPop()"}},
        {"Btn_ReviewBtn", {"Review()"}},
        {"Btn_ShowBanner", {"showBannerAd(34)"}},
        {"Btn_HideBanner", {"hideBannerAd()"}},
        {"Btn_ShowNativeAd", {"ShowNativeAd()"}},
        {"Btn_SetGameFocusListener", {"SetGameFocusListener()"}},
        {"Btn_CommonCallback", {"SetSDKCommonCallback(null)"}},
        {"Btn_UserSource", {"SetUserSourceCallbackWithCampaignName(null)"}},
        {"Btn_GetConfigStr", {"GetConfigString(LevelList, 1,2,3,4,5)"}},
        {"Btn_GetConfigBool", {"GetConfigBool(HasBlock, false)"}},
        {"Btn_GetConfigInt", {"GetConfigInt(BonusDiamond, 5000)"}},
    };
    // For these four the log line is the only sign that the tap arrived, since they must send
    // nothing. Btn_SetLogEnable is among them, although start-up itself does send
    // SetLogEnable(true).
    const std::map<std::string, std::string> logOnly = {{"Btn_Init", "SDK demo: Init"},
                                                        {"Btn_SetLogEnable", "SDK demo: SetLogEnable"},
                                                        {"Btn_OpenUserTermBtn", "SDK demo: OpenUserTerm"},
                                                        {"Btn_OpenLocalPush", "SDK demo: OpenLocalPush"}};
    size_t pressed = 0;
    // Visits the root's direct children only. A listed button moved deeper into the tree would not
    // be tapped, and the count at the end would then be short.
    for (size_t i = 0; i < root->transform()->childCount(); ++i) {
        engine::GameObject* button = root->transform()->GetChild(i)->gameObject();
        // Children without a Button component are not tapped and do not count.
        if (!button->GetComponent<engine::Button>()) continue;
        ++pressed;
        mScripted->ClearCalls();
        // A new capture for each button, so a line logged by an earlier button cannot satisfy the
        // check for this one.
        engine::LogCapture log;
        TapOn(button);
        // A log-only button is fully checked here, then skipped past the lookup below, where it
        // would have no entry.
        if (auto line = logOnly.find(button->name()); line != logOnly.end()) {
            EXPECT_TRUE(log.Contains(line->second)) << button->name();
            EXPECT_TRUE(Calls().empty()) << button->name();
            continue;
        }
        auto expected = calls.find(button->name());
        // Has to stop the test and not just report, because the next line dereferences the
        // iterator.
        ASSERT_NE(expected, calls.end()) << "a button the test does not know: " << button->name();
        EXPECT_EQ(Calls(), expected->second) << button->name();
    }
    // The loop catches a button the tables lack; this total catches the reverse, a table entry
    // whose button is gone. It is 23 buttons with calls plus 4 log-only ones, 27 in all.
    EXPECT_EQ(pressed, calls.size() + logOnly.size());
}

}  // namespace
