// The Android back-end against the Java stand-in in a real VM: every operation's Java call and
// arguments, the start-up order, configuration defaults, Java failures, and the fallback to the
// no-device back-end.
#include <gtest/gtest.h>

#include <chrono>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "JniTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "sdk/AndroidBannerADORXAdCallback.h"
#include "sdk/AndroidFunctionSwitchCalllback.h"
#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/AndroidORXCommonCalllback.h"
#include "sdk/AndroidORXUserSourceCalllback.h"
#include "sdk/AndroidORXUserSourceCalllbackWithCampaignName.h"
#include "sdk/AndroidRewardADORXAdCallback.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/ORXSDKNative.h"

namespace {

using Op = std::function<void(ORXNativeInterface&)>;
// One row of the operation table: a call on the interface and the single line the Java side must
// have recorded for it.
struct OpCase {
    const char* name;
    Op call;
    const char* journal;  // the stand-in's last line; null: no Java call at all
};

class AndroidBackEndTest : public JniTest {};

TEST_F(AndroidBackEndTest, EveryOperationReachesTheSdkWithItsArguments) {
    REQUIRE_JVM();
    // Built directly and not obtained through ORXNativeInterface::Instance, so the rows test this
    // back-end alone and no fallback can answer for it.
    ORXNativeInterfaceAndroid android;
    using F = FunctionType;
    // Enums cross to Java as numbers, and a banner position outside the enum is sent as the bottom
    // one, 2. Maps print with sorted keys. The shake rows fit 10 * f for light, 20 + 20 * f for
    // medium and 80 + 30 * f for heavy, where f is the second argument: medium at 0.5 gives 30,
    // and heavy at 0 still gives 80. Fractions are lost, so light at 0.25 turns 2.5 into 2 and at
    // -0.25 turns -2.5 into -2.
    const OpCase cases[] = {
        {"LevelEnd", [](auto& n) { n.LevelEnd("12", StageResult::StageFail); }, "levelEnd(12, 1)"},
        {"user source with campaign",
         [](auto& n) { n.SetUserSourceCallback(AndroidORXUserSourceCalllbackWithCampaignName::Create()); },
         "setUserSourceCallback(UserSourceCampaignListener)"},
        {"user source", [](auto& n) { n.SetUserSourceCallback(AndroidORXUserSourceCalllback::Create()); },
         "setUserSourceCallback(UserSourceListener)"},
        {"reward listener", [](auto& n) { n.SetRewardAdCallback(AndroidRewardADORXAdCallback::Create()); },
         "setRewardAdCallback(RewardAdListener)"},
        {"reward with extra map", [](auto& n) { n.showRewardAd("p", 2, {{"b", "2"}, {"a", "1"}}); },
         "showRewardAd(p, 2, {a=1, b=2})"},
        {"video listener", [](auto& n) { n.setVideoAdCallback(AndroidInterADORXAdCallback::Create()); },
         "setVideoAdCallback(AdListener)"},
        {"remove one notification", [](auto& n) { n.RemoveNotification("n1"); }, "removeNotification(n1)"},
        {"plug-in version", [](auto& n) { n.SetPluginSDKVersion("1.0.0"); },
         "setPluginSDKVersion(ElementLinesBridge, 1.0.0)"},
        {"switch keys joined",
         [](auto& n) { n.SetFunctionSwitchCalllback({F::Function_wangz, F::Function_bing}, nullptr); },
         "setFunctionSwitchCallback(Function_wangz,Function_bing, null)"},
        {"no switch keys: empty text",
         [](auto& n) { n.SetFunctionSwitchCalllback({}, AndroidFunctionSwitchCalllback::Create()); },
         "setFunctionSwitchCallback(, FunctionSwitchListener)"},
        {"share", [](auto& n) { n.ShareTxt("hi there"); }, "shareTxt(hi there)"},
        {"banner top", [](auto& n) { n.showBannerAd(ORXBannerAlign::BannerCenterTopAlign); }, "showBannerAd(1)"},
        {"banner bottom", [](auto& n) { n.showBannerAd(ORXBannerAlign::BannerCenterBottomAlign); },
         "showBannerAd(2)"},
        {"banner out of range", [](auto& n) { n.showBannerAd(static_cast<ORXBannerAlign>(99)); }, "showBannerAd(2)"},
        {"video ready", [](auto& n) { EXPECT_TRUE(n.isVideoAdReady()); }, "isVideoAdReady()"},
        {"interstitial", [](auto& n) { n.showInterstitialAd(); }, "showInterstitialAd()"},
        {"hide banner", [](auto& n) { n.hideBannerAd(); }, "hideBannerAd()"},
        {"event with a pair", [](auto& n) { n.onEvent("e", "k", "v"); }, "onEvent(e, k, v)"},
        {"config int", [](auto& n) { EXPECT_EQ(n.GetConfigInt("k", 5), 5); }, "getConfigInt(k, 5)"},
        {"remove notifications", [](auto& n) { n.RemoveAllNotifications(); }, "removeAllNotifications()"},
        {"log switch", [](auto& n) { n.SetLogEnable(true); }, "setLogEnable(true)"},
        {"reward ready", [](auto& n) { EXPECT_TRUE(n.isRewardAdReady()); }, "isRewardAdReady()"},
        {"interstitial at a placement", [](auto& n) { n.showInterstitialAd("IV_Back", IVADType::IV2); },
         "showInterstitialAd(IV_Back, 1)"},
        {"level start", [](auto& n) { n.LevelStart("12"); }, "levelStart(12)"},
        {"dialog tips sends the title alone", [](auto& n) { n.dialogTips("title", "body"); }, "toast(title)"},
        {"remove native", [](auto& n) { n.RemoveNativeAd(); }, "removeNativeAd()"},
        {"interstitial ready", [](auto& n) { EXPECT_TRUE(n.isInterstitialAdReady()); }, "isInterstitialAdReady()"},
        {"config text", [](auto& n) { EXPECT_EQ(n.GetConfigString("k", "d"), "d"); }, "getConfigString(k, d)"},
        {"load video", [](auto& n) { n.loadVideoAD(); }, "loadVideoAD()"},
        {"terms", [](auto& n) { n.OpenUserTermURL(); }, "openUserTermURL()"},
        {"event with two pairs", [](auto& n) { n.onEvent("e", "k1", "v1", "k2", "v2"); }, "onEvent(e, k1, v1, k2, v2)"},
        {"more games", [](auto& n) { n.OpenMoreGame(); }, "openMoreGame()"},
        {"privacy", [](auto& n) { n.OpenPrivacyURL(); }, "openPrivacyURL()"},
        {"web page", [](auto& n) { n.openWebUrl("https://a.example/x"); }, "openWebUrl(https://a.example/x)"},
        {"policy", [](auto& n) { n.OpenPolicyPop(); }, "openPolicyPop()"},
        {"toast", [](auto& n) { n.toast("t\xC3\xA9"); }, "toast(t\xC3\xA9)"},
        {"rewarded", [](auto& n) { n.showRewardAd("RV_Get_Revive", -1); }, "showRewardAd(RV_Get_Revive, -1)"},
        {"sdk toast", [](auto& n) { n.SetShowSDKToast(false); }, "setShowSDKToast(false)"},
        {"event with a map", [](auto& n) { n.onEvent("e", {{"k", "k"}}); }, "onEvent(e, {k=k})"},
        {"event", [](auto& n) { n.onEvent("Level_Enter"); }, "onEvent(Level_Enter)"},
        {"load reward", [](auto& n) { n.loadRewardAD(); }, "loadRewardAD()"},
        {"config bool", [](auto& n) { EXPECT_TRUE(n.GetConfigBool("k", true)); }, "getConfigBool(k, true)"},
        {"browser", [](auto& n) { n.openUrlBrowser("https://b.example"); }, "openUrlBrowser(https://b.example)"},
        {"banner ready", [](auto& n) { EXPECT_TRUE(n.isBannerAdReady()); }, "isBannerAdReady()"},
        {"video", [](auto& n) { n.showVideoAd("v", 3); }, "showVideoAd(v, 3)"},
        {"banner listener", [](auto& n) { n.SetBannerAdCallback(AndroidBannerADORXAdCallback::Create()); },
         "setBannerAdCallback(AdListener)"},
        {"channel", [](auto& n) { EXPECT_EQ(n.GetChannel(), "GooglePlay"); }, "getChannel()"},
        {"review", [](auto& n) { n.Review(); }, "review()"},
        {"shake light", [](auto& n) { n.shake(0, 1); }, "shake(10)"},
        {"shake medium", [](auto& n) { n.shake(1, 1); }, "shake(40)"},
        {"shake heavy", [](auto& n) { n.shake(2, 1); }, "shake(110)"},
        {"shake half", [](auto& n) { n.shake(1, 0.5f); }, "shake(30)"},
        {"shake quarter", [](auto& n) { n.shake(0, 0.25f); }, "shake(2)"},
        {"shake negative", [](auto& n) { n.shake(0, -0.25f); }, "shake(-2)"},
        {"shake zero", [](auto& n) { n.shake(2, 0); }, "shake(80)"},
        {"native ready", [](auto& n) { EXPECT_TRUE(n.IsReadyNativeAd()); }, "isReadyNativeAd()"},
        {"load interstitial", [](auto& n) { n.loadInterstitialAD(); }, "loadInterstitialAD()"},
        {"interstitial listener", [](auto& n) { n.setInterstitalAdCallback(AndroidInterADORXAdCallback::Create()); },
         "setInterstitalAdCallback(AdListener)"},
        {"tracking", [](auto& n) { n.LogTrackingEvent(TrackingEventType::Login); }, "logTrackingEvent(2)"},
        {"common listener", [](auto& n) { n.SetSDKCommonCallback(AndroidORXCommonCalllback::Create()); },
         "setSDKCommonCallback(CommonListener)"},
        {"notification", [](auto& n) { n.RegistNotification("id", "body", "2027-01-01", 3, "t", "s"); },
         "registNotification(id, body, 2027-01-01, 3, t, s)"},
        {"APNS makes no Java call", [](auto& n) { n.RegistAPNS(); }, nullptr},
        {"cancel shake", [](auto& n) { n.cancelShake(); }, "cancelShake()"},
        {"push", [](auto& n) { n.pushMsg(); }, "pushMsg()"},
    };
    StandIn::SetReady(true);
    for (const OpCase& c : cases) {
        // Emptied before each row, so that the size check below counts the calls of this row only.
        StandIn::ClearJournal();
        c.call(android);
        auto journal = StandIn::Journal();
        // A null journal means the operation must not reach Java at all, as with APNS.
        if (!c.journal) {
            EXPECT_TRUE(journal.empty()) << c.name;
            continue;
        }
        // Exactly one line: an operation that called Java twice fails here. The assertion also
        // protects the access to journal[0] that follows.
        ASSERT_EQ(journal.size(), 1u) << c.name;
        EXPECT_EQ(journal[0], c.journal) << c.name;
    }
}

// A rectangle whose top-left corner is at (100, 900) and bottom-right at (500, 700) on a screen 1920
// pixels high: the SDK gets the top-left corner from the top of the screen and a positive size.
TEST_F(AndroidBackEndTest, NativeAdGetsTheRectangleTopLeftFromTheTopOfTheScreen) {
    REQUIRE_JVM();
    engine::Screen::SetSize(1080, 1920);
    ORXNativeInterfaceAndroid android;
    auto* go = engine::GameObject::CreateUI("NativeArea");
    auto* rect = go->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // With the centre at (300, 800) and a size of 400 x 200, the left edge is 300 - 200 = 100 and
    // the top edge is 800 + 100 = 900 from the bottom. Measured from the top of the 1920 pixel
    // screen that is 1020.
    rect->SetSizeDelta({400, 200});
    rect->SetPosition({300, 800, 0});
    // Creating the back-end may already have left lines in the journal. Only the ad call is of
    // interest.
    StandIn::ClearJournal();
    android.ShowNativeAd(rect, nullptr, "Native");
    EXPECT_EQ(StandIn::LastCall(), "showNativeAd(Native, 100.0, 1020.0, 400.0, 200.0)");
}

// The start-up as the game runs it: focus and common listeners, then the manager's InitSDK.
TEST_F(AndroidBackEndTest, StartUpCallsTheSdkInOrderAndObtainsTheEntryObjectOnce) {
    REQUIRE_JVM();
    ORXSDKManager* manager = ORXSDKManager::Instance();
    // Both listeners are set before InitSDK, and the first use of the bridge creates the back-end.
    // That is why getInstance leads the expected list.
    manager->SetGameFocusListener([](bool) {});
    manager->SetORXCommonCallback([](CommonCallbackCode, const std::string&) {});
    manager->InitSDK([] {});
    // The common listener is registered twice: once by SetORXCommonCallback and once more during
    // InitSDK. All registrations come before init, so the SDK has its listeners when it starts,
    // and the channel is read last.
    const std::vector<std::string> expected = {
        "getInstance()",
        "setSDKCommonCallback(CommonListener)",
        "setPluginSDKVersion(ElementLinesBridge, 1.0.0)",
        "setBannerAdCallback(AdListener)",
        "setInterstitalAdCallback(AdListener)",
        "setRewardAdCallback(RewardAdListener)",
        "setSDKCommonCallback(CommonListener)",
        "init(SdkInitListener)",
        "getChannel()",
    };
    EXPECT_EQ(StandIn::Journal(), expected);
    // The text "GooglePlay" answered by Java is turned into the enum value.
    EXPECT_EQ(manager->GetChannel(), AppChannel::GooglePlay);
    // Read again after the extra GetChannel call, so the count also shows that later use does not
    // fetch the entry object a second time.
    auto journal = StandIn::Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "getInstance()"), 1);
}

TEST_F(AndroidBackEndTest, ConfigReadsAnswerTheRemoteValueElseThePassedDefault) {
    REQUIRE_JVM();
    // Remote values are stored as texts. The flag is stored as "1" and must read as true.
    StandIn::SetConfig("LevelList", "1,2,3");
    StandIn::SetConfig("HasBlock", "1");
    ORXSDKNative sdk;
    EXPECT_EQ(sdk.GetConfigStr("LevelList"), "1,2,3");
    EXPECT_TRUE(sdk.GetConfigBool("HasBlock"));
    EXPECT_EQ(sdk.GetConfigInt("BonusDiamond"), 5000);  // absent: the default handed over
    // The default travels to Java as an argument, so the journal shows which one the game passed
    // for this key.
    EXPECT_EQ(StandIn::LastCall(), "getConfigInt(BonusDiamond, 5000)");
    EXPECT_EQ(sdk.GetConfigStr("NoSuchKey"), "");
    // For a text with no default of its own an empty one is handed over, so nothing stands between
    // the comma and the bracket.
    EXPECT_EQ(StandIn::LastCall(), "getConfigString(NoSuchKey, )");
}

// A failing Java read answers the caller's default (flags, numbers, texts; the channel is empty), logged once.
TEST_F(AndroidBackEndTest, AJavaExceptionInAnyCallIsLoggedAndTheGameGoesOn) {
    REQUIRE_JVM();
    ORXNativeInterfaceAndroid android;
    // Pairs the Java method that is made to fail with the game call that reaches it.
    struct Case {
        const char* method;
        std::function<void()> call;
    };
    // The defaults are chosen to differ from a plain zero, false or empty text, so the answer must
    // be the one the caller passed. The two calls without a result only have to return normally.
    const Case cases[] = {
        {"getConfigInt", [&] { EXPECT_EQ(android.GetConfigInt("k", 5), 5); }},
        {"getConfigBool", [&] { EXPECT_TRUE(android.GetConfigBool("k", true)); }},
        {"getConfigString", [&] { EXPECT_EQ(android.GetConfigString("k", "d"), "d"); }},
        {"getChannel", [&] { EXPECT_EQ(android.GetChannel(), ""); }},
        {"isRewardAdReady", [&] { EXPECT_FALSE(android.isRewardAdReady()); }},
        {"showBannerAd", [&] { android.showBannerAd(ORXBannerAlign::BannerCenterTopAlign); }},
        {"onEvent", [&] { android.onEvent("e", {{"k", "v"}}); }},
    };
    for (const Case& c : cases) {
        // Armed for the next call of this method, so each case sets up its own failure.
        StandIn::ThrowOnNext(c.method);
        engine::LogCapture log;
        c.call();
        // Exactly one error line per failure, and its text must carry the message of the Java
        // exception, so the log tells which call failed.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.method;
        EXPECT_TRUE(log.Contains(std::string("stand-in: ") + c.method + " fails on request", engine::LogLevel::Error))
            << c.method;
    }

    // In Init a throwing banner registration does not stop the rest.
    StandIn::ThrowOnNext("setBannerAdCallback");
    // Drops the lines of the cases above, so that only the calls made by Init are counted.
    StandIn::ClearJournal();
    android.Init([] {});
    auto journal = StandIn::Journal();
    // The six are the plug-in version, the banner, interstitial, reward and common listeners, and
    // init. The banner call is among them although it throws, and init as the last line shows that
    // the sequence ran to its end.
    ASSERT_EQ(journal.size(), 6u);
    EXPECT_EQ(journal.back(), "init(SdkInitListener)");
}

// The fallback is logged once a run, and a later try waits for the retry interval.
TEST_F(AndroidBackEndTest, AMissingClassOrAFailingFactoryFallsBackLogsOnceAndRetriesAtABoundedRate) {
    REQUIRE_JVM();
    // One way for the entry object to be unobtainable. A null entryClass stands for the regular
    // class name, for the cases where the class exists and its factory is what fails.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* entryClass;
    };
    const Case cases[] = {
        {"missing class", [] {}, "com/elementlines/sdk/NoSuchSdk"},
        {"factory answers null", [] { StandIn::SetFactoryNull(true); }, nullptr},
        {"factory throws", [] { StandIn::SetFactoryThrows(true); }, nullptr},
    };
    // The interval is a static shared by all tests. It is kept here and put back after the loop.
    const double interval = ORXNativeInterface::RetryIntervalSeconds;
    for (const Case& c : cases) {
        // Undoes what the previous case arranged, such as a factory set to answer null. It has to
        // come before c.arrange(), or it would wipe out this case's own failure.
        StandIn::Reset();
        StandIn::SetAutoInit(false);
        // Without an instance the next use has to go through CreatePlatformBackEnd, which is the
        // path under test.
        ORXNativeInterface::SetInstance(nullptr);
        ORXNativeInterface::RetryIntervalSeconds = 0.3;
        std::string entry = c.entryClass ? c.entryClass : std::string(ORXNativeInterfaceAndroid::EntryClass);
        int tries = 0;
        // Counts the attempts and builds the back-end for the entry class of this case. It refers
        // to the local tries, so it must not be called after the pass ends; Install below puts the
        // regular factory in its place.
        ORXNativeInterface::CreatePlatformBackEnd = [entry, &tries]() -> std::shared_ptr<ORXNativeInterface> {
            ++tries;
            return std::make_shared<ORXNativeInterfaceAndroid>(entry);
        };
        c.arrange();
        // The capture starts before the first use of the bridge, because the fallback is logged
        // when creation fails.
        engine::LogCapture log;
        bool initRan = false;
        ORXSDKNative sdk;
        sdk.InitSDK([&] { initRan = true; });  // the game starts either way
        EXPECT_TRUE(initRan) << c.name;
        // The game is served by the no-device back-end, and that is also the one that ran the init
        // callback.
        EXPECT_NE(dynamic_cast<ORXNativeInterfaceDefault*>(&ORXNativeInterface::Instance()), nullptr) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
        for (int k = 0; k < 12; ++k) sdk.GetConfigInt("k");  // within the interval: no try, no line
        // InitSDK made the one attempt. The twelve reads after it fall inside the 0.3 s interval
        // and use the fallback without trying again.
        EXPECT_EQ(tries, 1) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;

        // Past the interval the next use tries again, and a try that works is kept.
        StandIn::Reset();
        ORXNativeInterfaceAndroid::Install();
        // 350 ms is just over the 0.3 s interval, so the next Instance call may try again. The
        // interval is shortened above to keep this real wait brief.
        std::this_thread::sleep_for(std::chrono::milliseconds(350));
        EXPECT_NE(dynamic_cast<ORXNativeInterfaceAndroid*>(&ORXNativeInterface::Instance()), nullptr) << c.name;
        // The successful retry adds no error line, so the one from the fallback is still alone.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
    }
    // Gives the tests that follow the usual interval again.
    ORXNativeInterface::RetryIntervalSeconds = interval;
}

// A constructor whose SDK reports at once from another thread (which uses the bridge) cannot deadlock:
// the back-end is made without the instance lock, and that thread is served by the no-device one.
TEST_F(AndroidBackEndTest, ABackEndWhoseConstructorIsReportedToFromAnotherThreadDoesNotDeadlock) {
    REQUIRE_JVM();
    // Differs from the empty channel expected at the end, so an empty text proves that the thread
    // ran and got an answer.
    std::string seenChannel = "unset";
    ORXNativeInterface::CreatePlatformBackEnd = [&]() -> std::shared_ptr<ORXNativeInterface> {
        // The factory waits for a thread that itself asks for the instance. If the instance lock
        // were held during creation, that thread would block on it and join would never return.
        // The join also completes the write to seenChannel before the test reads it.
        std::thread([&] { seenChannel = ORXNativeInterface::Instance().GetChannel(); }).join();
        return std::make_shared<ORXNativeInterfaceAndroid>();
    };
    // The fallback given to the other thread must not stay: the caller that started the creation
    // gets the Android back-end.
    EXPECT_NE(dynamic_cast<ORXNativeInterfaceAndroid*>(&ORXNativeInterface::Instance()), nullptr);
    // Empty is the answer of the no-device back-end. The Android one would have said "GooglePlay".
    EXPECT_EQ(seenChannel, "");
}

}  // namespace
