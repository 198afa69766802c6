// The SDK's reports through the Java listener proxies, fired by the stand-in from new Java threads: each
// reaches the game's callback once, on the main thread, at the next frame.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <thread>
#include <vector>

#include "JniTest.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaProxy.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKManager.h"
#include "sdk/ORXSDKNative.h"

namespace {

// The callbacks only record what they hear, so a test can compare the records before and after
// Frame(). They capture this, so the fixture must outlive any report still queued.
class ProxyReportTest : public JniTest {
protected:
    // The game's start-up: focus and common listeners, then init.
    void StartSdk() {
        ORXSDKManager* manager = ORXSDKManager::Instance();
        manager->SetGameFocusListener([this](bool focus) {
            focusHeard.push_back(focus);
            // Once false, onMain stays false: a single callback off the main thread fails the
            // test, whatever the later ones do.
            onMain &= Loom::IsMainThread();
        });
        manager->SetORXCommonCallback([this](CommonCallbackCode code, const std::string& msg) {
            // Code and message are joined into one entry, so code 990001 with "params" is recorded
            // as "990001:params" and one comparison checks both.
            commonHeard.push_back(std::to_string(static_cast<int>(code)) + ":" + msg);
            onMain &= Loom::IsMainThread();
        });
        manager->InitSDK([this] {
            ++initRuns;
            onMain &= Loom::IsMainThread();
        });
    }
    int initRuns = 0;
    std::vector<bool> focusHeard;
    std::vector<std::string> commonHeard;
    bool onMain = true;
};

TEST_F(ProxyReportTest, InitFocusAndCommonReportsFromJavaThreadsArriveOnceOnTheMainThread) {
    REQUIRE_JVM();
    StartSdk();
    // The failure is fired before the success, and initRuns must still end at 1: the failed
    // attempt neither runs the init callback nor uses it up.
    EXPECT_EQ(StandIn::Fire("init", "onInitFail"), "");
    EXPECT_EQ(StandIn::Fire("init", "onInitSuccess"), "");
    EXPECT_EQ(StandIn::Fire("init", "pauseGame"), "");
    EXPECT_EQ(StandIn::Fire("init", "onResume"), "");
    EXPECT_EQ(StandIn::FireIntText("common", "onCall", 990001, "params"), "");
    EXPECT_EQ(StandIn::FireIntText("common", "onCall", 990002, "again"), "");
    // Fire waits for its Java thread, so all six reports have been delivered by now. Empty records
    // here show that the callbacks wait for the frame instead of running on the reporting thread.
    EXPECT_EQ(initRuns, 0);
    EXPECT_TRUE(focusHeard.empty());
    EXPECT_TRUE(commonHeard.empty());
    Frame();
    EXPECT_EQ(initRuns, 1);
    // pauseGame is heard as focus lost and onResume as focus regained, in the order they were
    // fired.
    EXPECT_EQ(focusHeard, (std::vector<bool>{false, true}));
    // Two common reports were fired, but the callback is expected to hear just the first;
    // "990002:again" must not appear.
    EXPECT_EQ(commonHeard, (std::vector<std::string>{"990001:params"}));
    EXPECT_TRUE(onMain);
}

TEST_F(ProxyReportTest, AdReportsCompleteTheirRequestOnceOnTheMainThread) {
    REQUIRE_JVM();
    StartSdk();
    ORXSDKNative sdk;  // the slots are shared: the manager's own calls would do the same
    int closes = 0;
    // The callback holds closes by reference, so the frames that may run it have to come before
    // the end of the test.
    sdk.ShowInterstitialAd(ORXIVAdPositionName::IV_Back, [&] { ++closes; }, IVADType::IV1);
    EXPECT_EQ(StandIn::Fire("interstitial", "onShow"), "");
    EXPECT_EQ(StandIn::Fire("interstitial", "onClosed"), "");
    // By now onClosed has ended the request, so this late failure must not complete it a second
    // time: closes stays at 1.
    EXPECT_EQ(StandIn::FireIntText("interstitial", "onShowFail", 57, "late"), "");
    Frame();
    EXPECT_EQ(closes, 1);

    std::vector<std::string> results;
    sdk.ShowRewardAd(
        ORXRVPositionName::RV_GetDoubleCoin, [&](bool earned) { results.push_back(earned ? "earned" : "not earned"); },
        [&] { results.push_back("failed"); });
    EXPECT_EQ(StandIn::Fire("reward", "onShow"), "");
    EXPECT_EQ(StandIn::FireReward("ok", 0, true), "");
    // The close comes after the granted reward and must add nothing: a second entry, "not earned"
    // or "failed", would break the comparison below.
    EXPECT_EQ(StandIn::Fire("reward", "onClosed"), "");
    Frame();
    EXPECT_EQ(results, (std::vector<std::string>{"earned"}));

    // Banner reports only write their lines.
    for (const char* m : {"onLoaded", "onShow", "onClicked", "onSkip", "onClosed"})
        EXPECT_EQ(StandIn::Fire("banner", m), "") << m;
    EXPECT_EQ(StandIn::FireIntText("banner", "onLoadFail", 3, "none"), "");
    Frame();
}

TEST_F(ProxyReportTest, UserSourceAndSwitchReportsReachTheirListenersOnTheMainThread) {
    REQUIRE_JVM();
    ORXSDKNative sdk;
    std::vector<std::string> heard;
    sdk.SetUserSourceListener([&](bool organic, const std::string& source) {
        heard.push_back(std::string(organic ? "organic " : "paid ") + source);
    });
    sdk.SetUserSourceListener([&](bool organic, const std::string& source, const std::string& campaign) {
        heard.push_back(std::string(organic ? "organic " : "paid ") + source + " " + campaign);
    });
    sdk.SetFunctionSwitchListener({FunctionType::Function_IP}, [&](FunctionType key, bool on) {
        heard.push_back(engine::EnumName(key) + (on ? " on" : " off"));
        EXPECT_TRUE(Loom::IsMainThread());
    });
    EXPECT_EQ(StandIn::FireBoolText("userSource", "onResult", true, "store"), "");
    EXPECT_EQ(StandIn::FireBoolTextText("userSourceCampaign", "onResult", false, "ads", "spring"), "");
    EXPECT_EQ(StandIn::FireTextBool("functionSwitch", "onFunctionSwitchResult", "Function_IP", true), "");
    // A key that names no switch is a failure for the Java caller, and the listener stays.
    std::string failure = StandIn::FireTextBool("functionSwitch", "onFunctionSwitchResult", "Function_none", true);
    EXPECT_NE(failure.find("unknown function switch"), std::string::npos) << failure;
    EXPECT_EQ(StandIn::FireTextBool("functionSwitch", "onFunctionSwitchResult", "Function_IP", false), "");
    EXPECT_TRUE(heard.empty());
    Frame();
    // One list collects all three listeners, so this also checks the order between them: it
    // follows the firing order. The report with the unknown key leaves no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"organic store", "paid ads spring", "Function_IP on",
                                               "Function_IP off"}));
}

// 8 Java threads report 10,000 times each through a proxy whose handler hops to the main thread: every
// report arrives once, and each thread's reports in the order it sent them.
TEST_F(ProxyReportTest, EightyThousandReportsFromEightJavaThreadsArriveOnceInPerThreadOrder) {
    REQUIRE_JVM();
    constexpr int kThreads = 8, kEach = 10000;
    // One list per sending thread, indexed by the thread number in the report. The lists are
    // filled from the queued actions, not from the handler, which runs on the Java threads; that
    // is why they have no lock.
    std::vector<std::vector<int>> received(kThreads);
    int offMain = 0;
    engine::java::JavaObject proxy = engine::java::JavaProxy::New(
        "com/elementlines/sdk/CommonListener",
        [&](std::string_view, const std::vector<engine::java::JavaValue>& args) {
            int thread = args[0].i;
            // The sequence number travels as text. A report without text becomes -1, which matches
            // no expected position and so fails the order check.
            int seq = std::stoi(args[1].text.value_or("-1"));
            // thread and seq are copied because the handler's locals are gone by the time the
            // action runs; received and offMain live in the test body and are reached by
            // reference.
            Loom::QueueOnMainThread(
                [&, thread, seq](const std::any&) {
                    // Counted rather than asserted here, so a failure gives one message instead of
                    // up to 80,000.
                    if (!Loom::IsMainThread()) ++offMain;
                    received[static_cast<size_t>(thread)].push_back(seq);
                },
                std::any());
            return engine::java::JavaValue();
        });
    ASSERT_TRUE(proxy);
    std::vector<engine::java::JavaValue> args{engine::java::JavaValue::Object(proxy),
                                              engine::java::JavaValue::Int(kThreads),
                                              engine::java::JavaValue::Int(kEach)};
    auto r = engine::java::JavaCall::CallStatic(StandIn::Class, "fireMany", "(Lcom/elementlines/sdk/CommonListener;II)V",
                                                args);
    ASSERT_TRUE(r.ok) << r.error;
    // A single frame has to run the whole backlog; the sizes and the pending count below would
    // show anything left over.
    Frame();
    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        // The fatal size check comes first, so the loop below cannot index past the end of a short
        // list.
        ASSERT_EQ(received[static_cast<size_t>(t)].size(), static_cast<size_t>(kEach)) << "thread " << t;
        // Position i must hold number i, so a lost, repeated or swapped report shows at the first
        // wrong place. Order between different threads is not checked.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(received[static_cast<size_t>(t)][static_cast<size_t>(i)], i);
    }
    EXPECT_EQ(Loom::PendingCount(), 0u);
}

}  // namespace
