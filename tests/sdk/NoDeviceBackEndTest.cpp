// The no-device back-end, and how the bridge chooses its back-end: with no SDK on the machine every call
// answers at once, so start-up goes on, ads never keep the game waiting and reads give their defaults.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SdkTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKManager.h"

using engine::Engine;

namespace {

// Checks which back-end the bridge picks and how the no-device one behaves when called directly or
// through the manager. The choice is made on the first Instance() call and then kept, so a test
// that wants a new choice clears the instance and sets another factory hook. Completions are
// checked right after the call, without a tick, because this back-end answers inside the request.
class NoDeviceBackEndTest : public SdkTest {
protected:
    void TearDown() override {
        // The hook is static and would otherwise carry one test's factory into the next.
        ORXNativeInterface::CreatePlatformBackEnd = nullptr;
        SdkTest::TearDown();
    }
};

TEST_F(NoDeviceBackEndTest, WithoutAPlatformBackEndTheNoDeviceOneServesOnce) {
    ORXNativeInterface& first = ORXNativeInterface::Instance();
    EXPECT_NE(dynamic_cast<ORXNativeInterfaceDefault*>(&first), nullptr);
    // The same address twice shows that the first choice is kept and not made anew.
    EXPECT_EQ(&ORXNativeInterface::Instance(), &first);
}

TEST_F(NoDeviceBackEndTest, APlatformBackEndIsUsedWhenItCanReachItsSdkOtherwiseTheNoDeviceOne) {
    int made = 0;
    ORXNativeInterface::CreatePlatformBackEnd = [&]() -> std::shared_ptr<ORXNativeInterface> {
        // Counts factory calls: the second Instance() below must reuse the object, so the count
        // stays at 1.
        ++made;
        return std::make_shared<ScriptedNativeInterface>();
    };
    EXPECT_NE(dynamic_cast<ScriptedNativeInterface*>(&ORXNativeInterface::Instance()), nullptr);
    ORXNativeInterface::Instance();
    EXPECT_EQ(made, 1);

    // Drops the kept back-end; without this the next Instance() would return the scripted one and
    // the new hook would not be asked.
    ORXNativeInterface::SetInstance(nullptr);
    // A null result means that the platform cannot serve, and the choice falls back without an
    // exception.
    ORXNativeInterface::CreatePlatformBackEnd = [] { return std::shared_ptr<ORXNativeInterface>(); };
    EXPECT_NE(dynamic_cast<ORXNativeInterfaceDefault*>(&ORXNativeInterface::Instance()), nullptr);

    ORXNativeInterface::SetInstance(nullptr);
    ORXNativeInterface::CreatePlatformBackEnd = []() -> std::shared_ptr<ORXNativeInterface> {
        // A throwing factory must not reach the caller of Instance(): the text is logged as an
        // error and the no-device back-end takes over.
        throw std::runtime_error("no Java SDK class");
    };
    engine::LogCapture capture;
    EXPECT_NE(dynamic_cast<ORXNativeInterfaceDefault*>(&ORXNativeInterface::Instance()), nullptr);
    EXPECT_TRUE(capture.Contains("no Java SDK class", engine::LogLevel::Error));
}

TEST_F(NoDeviceBackEndTest, StartUpGoesOnAtOnce) {
    int started = 0;
    ORXSDKManager::Instance()->InitSDK([&] { ++started; });
    // No frame has run, so the callback was called inside InitSDK itself, and its slot is empty
    // again afterwards.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(ORXSDKCallback::HasInitCallback());
}

TEST_F(NoDeviceBackEndTest, AdsCompleteBeforeTheRequestReturnsAsNotShown) {
    ORXSDKManager* m = ORXSDKManager::Instance();
    std::vector<std::string> ran;
    m->ShowInterstitialAd(
        ORXIVAdPositionName::IV_Fail, [&] { ran.push_back("interstitial over"); }, IVADType::IV1);
    m->ShowRewardAd(
        ORXRVPositionName::RV_GetDoubleCoin,
        [&](bool earned) { ran.push_back(earned ? "earned" : "not earned"); },
        [&] { ran.push_back("show failed"); }, true);
    // The rewarded request ends through its completion with false; the show-failed callback stays
    // silent, as one request gets one ending.
    EXPECT_EQ(ran, (std::vector<std::string>{"interstitial over", "not earned"}));
    EXPECT_FALSE(ORXSDKCallback::HasInterstitialCallback());
    EXPECT_FALSE(ORXSDKCallback::HasRewardShowFailedCallback());
    // Extra frames would bring out a second completion still waiting in the main-thread queue.
    Engine::RunFrames(3);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(NoDeviceBackEndTest, ReadsAnswerTheCallersDefaultAndNothingIsReady) {
    ORXNativeInterfaceDefault none;
    EXPECT_EQ(none.GetConfigString("k", "fallback"), "fallback");
    EXPECT_EQ(none.GetConfigInt("k", 42), 42);
    EXPECT_TRUE(none.GetConfigBool("k", true));
    // Asking with both true and false tells an echoed default from a fixed answer.
    EXPECT_FALSE(none.GetConfigBool("k", false));
    EXPECT_EQ(none.GetChannel(), "");
    EXPECT_FALSE(none.isRewardAdReady());
    EXPECT_FALSE(none.isInterstitialAdReady());
    EXPECT_FALSE(none.IsReadyNativeAd());
    EXPECT_FALSE(none.isBannerAdReady());
    EXPECT_FALSE(none.isVideoAdReady());
    // The empty channel text of the back-end becomes None at the manager's level.
    EXPECT_EQ(ORXSDKManager::Instance()->GetChannel(), AppChannel::None);
}

TEST_F(NoDeviceBackEndTest, TheFocusListenerHearsTheWindowFocusOnce) {
    std::vector<bool> heard;
    ORXSDKManager::Instance()->SetGameFocusListener([&](bool f) { heard.push_back(f); });
    // Registering again must not double the reports: two live listeners would give false, false,
    // true, true.
    ORXSDKManager::Instance()->SetGameFocusListener([&](bool f) { heard.push_back(f); });
    Engine::SetApplicationFocus(false);
    Engine::Tick(0.02f);
    Engine::SetApplicationFocus(true);
    Engine::Tick(0.02f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
