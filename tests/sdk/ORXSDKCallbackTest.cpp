// The pending-callback slots: which reports hop to the main thread and which run at once, run-once under
// racing threads, the rewarded request's single completion, and the switch-name parsing.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/Loom.h"
#include "sdk/ORXSDKCallback.h"
#include "support/EngineTest.h"

using engine::Engine;

namespace {

class ORXSDKCallbackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Loom::Initialize();
    }
    // Runs `report` on two threads released together.
    static void Race(const std::function<void()>& first, const std::function<void()>& second) {
        std::latch start(2);
        std::thread a([&] {
            start.arrive_and_wait();
            first();
        });
        std::thread b([&] {
            start.arrive_and_wait();
            second();
        });
        a.join();
        b.join();
    }
};

TEST_F(ORXSDKCallbackTest, RacingDirectReportsRunARunOnceCallbackExactlyOnce) {
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> runs{0};
        ORXSDKCallback::SetORXCommonCallback([&](CommonCallbackCode, const std::string&) { ++runs; });
        Race([] { ORXSDKCallback::OnCommonCall(990001, "a"); },
             [] { ORXSDKCallback::OnCommonCall(990002, "b"); });
        ASSERT_EQ(runs.load(), 1) << "round " << round;
        EXPECT_FALSE(ORXSDKCallback::HasCommonCallback());
    }
}

TEST_F(ORXSDKCallbackTest, RacingInitReportsRunTheInitCallbackOnceOnTheMainThread) {
    int runs = 0;
    bool onMain = false;
    ORXSDKCallback::SetInitCallback([&] {
        ++runs;
        onMain = Loom::IsMainThread();
    });
    Race([] { ORXSDKCallback::OnInitFail(); }, [] { ORXSDKCallback::OnInitSuccess(); });
    EXPECT_EQ(runs, 0);  // waits for the main thread
    Engine::Tick(0.02f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onMain);
}

TEST_F(ORXSDKCallbackTest, RegisteringWhileReportsArriveNeverRaces) {
    std::atomic<int> runs{0};
    std::atomic<bool> stop{false};
    std::thread reporter([&] {
        while (!stop) ORXSDKCallback::OnUserSourceResult(true, "organic");
    });
    for (int i = 0; i < 2000; ++i)
        ORXSDKCallback::SetORXUserSourceCallback([&](bool, const std::string&) { ++runs; });
    stop = true;
    reporter.join();
    ORXSDKCallback::OnUserSourceResult(true, "organic");  // whatever was parked last
    EXPECT_GE(runs.load(), 1);
    EXPECT_LE(runs.load(), 2000);
}

TEST_F(ORXSDKCallbackTest, FocusReportsHopAndTheListenerStays) {
    std::vector<bool> heard;
    ORXSDKCallback::OnPause();  // nobody listening yet
    Engine::Tick(0.02f);
    ORXSDKCallback::SetGameFocusCallback([&](bool focus) { heard.push_back(focus); });
    std::thread([] {
        ORXSDKCallback::OnPause();
        ORXSDKCallback::OnResume();
    }).join();
    EXPECT_TRUE(heard.empty());
    Engine::Tick(0.02f);
    ORXSDKCallback::OnPause();
    Engine::Tick(0.02f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

TEST_F(ORXSDKCallbackTest, AnInterstitialCompletesOnceWhetherClosedOrFailedAndAHopReadsItsSlotWhenItRuns) {
    std::vector<std::string> ran;
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("first"); });
    ORXSDKCallback::OnInterstitialClosed();
    ORXSDKCallback::OnInterstitialShowFail(57, "x");
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));

    // A newer request before the drain: the queued report runs the newer callback.
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("old"); });
    ORXSDKCallback::OnInterstitialClosed();
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("new"); });
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "new"}));
}

TEST_F(ORXSDKCallbackTest, InterstitialShowFailureLinesFollowTheCode) {
    struct Case {
        int code;
        std::string_view line;
    };
    const Case cases[] = {{59, ORXSDKCallback::InterReadyCannotShowLine},
                          {58, ORXSDKCallback::InterNotReadyLine},
                          {57, ORXSDKCallback::InterRealFailLine},
                          {12, ORXSDKCallback::InterRealFailLine}};
    for (const Case& c : cases) {
        engine::LogCapture capture;
        ORXSDKCallback::OnInterstitialShowFail(c.code, "msg");
        EXPECT_TRUE(capture.Contains(ORXSDKCallback::InterShowFailLine)) << c.code;
        EXPECT_TRUE(capture.Contains(c.line)) << c.code;
    }
}

TEST_F(ORXSDKCallbackTest, ARewardedRequestCompletesOnceByItsFirstReport) {
    struct Case {
        const char* name;
        std::function<void()> reports;
        std::vector<std::string> expected;
    };
    std::vector<std::string> ran;
    auto park = [&] {
        ORXSDKCallback::SetRewardCallbacks(
            [&](bool earned) { ran.push_back(earned ? "earned" : "not earned"); },
            [&] { ran.push_back("show failed"); });
    };
    const Case cases[] = {
        {"reward then close",
         [] {
             ORXSDKCallback::OnReward("ok", 0, true);
             ORXSDKCallback::OnRewardClosed();
         },
         {"earned"}},
        {"no reward", [] { ORXSDKCallback::OnReward("skip", 1, false); }, {"not earned"}},
        {"closed without a result", [] { ORXSDKCallback::OnRewardClosed(); }, {"not earned"}},
        {"show failure then a late reward",
         [] {
             ORXSDKCallback::OnRewardShowFail(3, "none");
             ORXSDKCallback::OnReward("late", 0, true);
         },
         {"show failed"}},
    };
    for (const Case& c : cases) {
        ran.clear();
        park();
        std::thread(c.reports).join();
        Engine::Tick(0.02f);
        EXPECT_EQ(ran, c.expected) << c.name;
        EXPECT_FALSE(ORXSDKCallback::HasRewardCallback()) << c.name;
        EXPECT_FALSE(ORXSDKCallback::HasRewardShowFailedCallback()) << c.name;
    }
}

TEST_F(ORXSDKCallbackTest, CommonReportRunsOnTheReportingThreadOnceWithItsCode) {
    std::vector<CommonCallbackCode> codes;
    std::thread::id ranOn;
    ORXSDKCallback::SetORXCommonCallback([&](CommonCallbackCode code, const std::string& msg) {
        codes.push_back(code);
        ranOn = std::this_thread::get_id();
        EXPECT_EQ(msg, "params");
    });
    std::thread::id reporter;
    std::thread([&] {
        reporter = std::this_thread::get_id();
        ORXSDKCallback::OnCommonCall(990001, "params");
        ORXSDKCallback::OnCommonCall(990002, "again");
    }).join();
    EXPECT_EQ(codes, (std::vector<CommonCallbackCode>{CommonCallbackCode::FirebaseOnlineParamGet_Succ}));
    EXPECT_EQ(ranOn, reporter);
}

TEST_F(ORXSDKCallbackTest, FunctionSwitchKeysParseByNameAndTheListenerStays) {
    std::vector<std::pair<FunctionType, bool>> heard;
    ORXSDKCallback::SetFunctionSwitchCalllback([&](FunctionType t, bool on) { heard.emplace_back(t, on); });
    engine::LogCapture capture;
    EXPECT_TRUE(ORXSDKCallback::OnFunctionSwitchResult("Function_IP", true));
    EXPECT_FALSE(ORXSDKCallback::OnFunctionSwitchResult("function_ip", true));
    EXPECT_FALSE(ORXSDKCallback::OnFunctionSwitchResult("Function_nothing", false));
    EXPECT_TRUE(ORXSDKCallback::OnFunctionSwitchResult("0", false));
    EXPECT_EQ(heard, (std::vector<std::pair<FunctionType, bool>>{{FunctionType::Function_IP, true},
                                                                 {FunctionType::Function_wangz, false}}));
    EXPECT_TRUE(capture.Contains("Function_nothing", engine::LogLevel::Error));
}

TEST_F(ORXSDKCallbackTest, AThrowingCallbackIsLoggedAndCountsAsRun) {
    int runs = 0;
    ORXSDKCallback::SetORXCommonCallback([&](CommonCallbackCode, const std::string&) {
        ++runs;
        throw std::runtime_error("handler broke");
    });
    engine::LogCapture capture;
    std::thread([] { ORXSDKCallback::OnCommonCall(990001, ""); }).join();
    ORXSDKCallback::OnCommonCall(990001, "");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(capture.Contains("handler broke", engine::LogLevel::Error));
}

}  // namespace
