// The game's ad paths against the Java SDK stand-in answering like a device (shown and closed, rewarded
// or not, failed, or never): every request ends, its caller hears the result once, and the game resumes.
// The game's share and vibration reach the stand-in's native tool over JNI.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "JniTest.h"
#include "common/GameConst.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/java/JavaCall.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/SaveStore.h"
#include "framework/NativeTool.h"
#include "rewards/MMOUserData.h"
#include "sdk/MMOManager.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/SDKUtilityTool.h"

using engine::java::JavaCall;
using engine::java::JavaValue;

namespace {

class GameAdsTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        auto platform = std::make_unique<engine::TestPlatform>(mDir);
        mPreviousPlatform = engine::Platform::Set(std::move(platform));
        engine::SaveStore::SetRoot(mDir);
        Forget();
        mSavedTimeout = ORXSDKCallback::AdTimeoutSeconds;
        if (JvmEnvironment::Running()) ORXSDKManager::Instance()->InitSDK([] {});  // hands over the listeners
    }
    void TearDown() override {
        ORXSDKCallback::AdTimeoutSeconds = mSavedTimeout;
        engine::Time::SetTimeScale(1.0f);
        Forget();
        JniTest::TearDown();
        engine::SaveStore::SetRoot({});
        engine::Platform::Set(std::move(mPreviousPlatform));
    }
    static void Forget() {
        MMOUserData::ResetInstanceForTests();
        StorageBase<UserData>::ResetInstanceForTests();
        UserInfo::ResetForTests();
        MMOManager::ResetForTests();
    }
    // Frames (with the wall clock running for the stand-in's threads) until `done` or about 5 s.
    static bool FramesUntil(const std::function<bool()>& done) {
        for (int k = 0; k < 1000 && !done(); ++k) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    static bool Paused() { return engine::Time::timeScale() == 0.0f; }

    std::unique_ptr<engine::IPlatform> mPreviousPlatform;
    double mSavedTimeout = 0;
};

TEST_F(GameAdsTest, EveryAnswerOfTheSdkEndsTheRequestOnceAndResumesTheGame) {
    REQUIRE_JVM();
    struct Case {
        const char* answer;
        std::vector<std::string> rewarded;  // what the rewarded caller hears
        int warnings;                       // time-out lines
    };
    const Case cases[] = {
        {"play", {"earned"}, 0},
        {"noreward", {"not earned"}, 0},
        {"fail", {"show failed"}, 0},
        {"never", {"not earned"}, 2},
    };
    UserInfo::SetIsAD(true);
    for (const Case& c : cases) {
        ASSERT_TRUE(StandIn::SetAdAnswer(c.answer, 30)) << c.answer;
        ORXSDKCallback::AdTimeoutSeconds = 1.0;
        engine::LogCapture log;

        int continued = 0;
        SDKUtilityTool::PlayInterstitialAd(ORXIVAdPositionName::IV_Success, [&] { ++continued; }, IVType::IV1);
        EXPECT_TRUE(Paused()) << c.answer;
        EXPECT_TRUE(FramesUntil([&] { return continued > 0; })) << c.answer;
        EXPECT_FALSE(Paused()) << c.answer;

        std::vector<std::string> heard;
        SDKUtilityTool::PlayRewardAd(
            ORXRVPositionName::Get_UnlockProgress,
            [&](bool earned) { heard.push_back(earned ? "earned" : "not earned"); },
            [&] { heard.push_back("show failed"); });
        EXPECT_TRUE(Paused()) << c.answer;
        EXPECT_TRUE(FramesUntil([&] { return !heard.empty(); })) << c.answer;
        EXPECT_FALSE(Paused()) << c.answer;

        // Nothing later (a late report, the time-out) completes either request a second time.
        for (int k = 0; k < 100; ++k) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(continued, 1) << c.answer;
        EXPECT_EQ(heard, c.rewarded) << c.answer;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.answer;
        EXPECT_FALSE(ORXSDKCallback::HasInterstitialCallback()) << c.answer;
        EXPECT_FALSE(ORXSDKCallback::RewardPending()) << c.answer;
    }
    auto journal = StandIn::Journal();
    int shows = 0;
    for (const std::string& line : journal)
        if (line == "showInterstitialAd(IV_Success, 0)" || line == "showRewardAd(Get_UnlockProgress, -1)") ++shows;
    EXPECT_EQ(shows, 8);
}

// Two interstitials asked back to back: each report ends its own request, so both continuations run.
TEST_F(GameAdsTest, BackToBackInterstitialsEachRunTheirOwnContinuation) {
    REQUIRE_JVM();
    UserInfo::SetIsAD(true);
    ASSERT_TRUE(StandIn::SetAdAnswer("play", 50));
    std::vector<std::string> ran;
    SDKUtilityTool::PlayInterstitialAd(ORXIVAdPositionName::IV_Success, [&] { ran.push_back("next level"); },
                                       IVType::IV1);
    SDKUtilityTool::PlayInterstitialAd(ORXIVAdPositionName::IV_Back, [&] { ran.push_back("back"); }, IVType::IV1);
    EXPECT_TRUE(FramesUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran, (std::vector<std::string>{"next level", "back"}));
}

TEST_F(GameAdsTest, TheAdAnswerComesFromASystemPropertyAndDefaultsToPlay) {
    REQUIRE_JVM();
    auto setProperty = [](const char* value) {
        return JavaCall::CallStatic("java/lang/System", "setProperty",
                                    "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                    std::vector<JavaValue>{JavaValue::Text("elementlines.sdk.ads"),
                                                           JavaValue::Text(std::string(value))});
    };
    auto clearProperty = [] {
        return JavaCall::CallStatic("java/lang/System", "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;",
                                    std::vector<JavaValue>{JavaValue::Text("elementlines.sdk.ads")});
    };
    ASSERT_TRUE(clearProperty().ok);
    StandIn::Reset();
    EXPECT_EQ(StandIn::AdAnswer(), "play");
    ASSERT_TRUE(setProperty("noreward").ok);
    StandIn::Reset();
    EXPECT_EQ(StandIn::AdAnswer(), "noreward");
    ASSERT_TRUE(setProperty("sometimes").ok);  // unknown: the default
    StandIn::Reset();
    EXPECT_EQ(StandIn::AdAnswer(), "play");
    EXPECT_FALSE(StandIn::SetAdAnswer("sometimes", 0));
    clearProperty();
}

// The game's share and vibration go to the native tool over JNI; a share the device refuses, or one
// without the Java back-end, reports failure.
TEST_F(GameAdsTest, ShareAndVibrationReachTheNativeToolOverJni) {
    REQUIRE_JVM();
    std::vector<bool> results;
    NativeTool::Share("title", "https://example.org/level", [&](bool ok) { results.push_back(ok); });
    NativeTool::Shake(1, 0.5f);
    auto journal = StandIn::Journal();
    auto has = [&](const std::string& line) {
        for (const std::string& l : journal)
            if (l == line) return true;
        return false;
    };
    EXPECT_TRUE(has("NativeTool.getInstance()"));
    EXPECT_TRUE(has("NativeTool.share(https://example.org/level)"));
    EXPECT_TRUE(has("shake(" + std::to_string(ORXNativeInterfaceAndroid::ShakeValue(1, 0.5f)) + ")"));

    // The native class's own vibration goes over the same bridge.
    NativeTool::NativeBridge bridge = ORXNativeInterfaceAndroid::NativeToolBridge();
    ASSERT_TRUE(bridge.fetchInstance(GameConst::NativeClassName, GameConst::NativeInstanceMethod));
    bridge.callLong(GameConst::NativeVibrateMethod, 25);
    EXPECT_EQ(StandIn::LastCall(), "NativeTool.vibrate(25)");
    // A share the device refuses is logged and reports failure.
    JavaCall::CallStatic("com/game/elementlines/NativeTool", "setFailNext", "(Z)V",
                         std::vector<JavaValue>{JavaValue::Bool(true)});
    engine::LogCapture log;
    NativeTool::Share("title", "refused", [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(log.Contains("share fails on request", engine::LogLevel::Error));
    journal = StandIn::Journal();

    ORXNativeInterfaceAndroid::Uninstall();
    NativeTool::Share("title", "u", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
}

}  // namespace
