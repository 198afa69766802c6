// The pending-callback slots: every report hops to the main thread, run-once under racing threads, the
// rewarded request's single completion tied to its own reports, and the switch-name parsing.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Loom.h"
#include "sdk/ORXSDKCallback.h"
#include "support/EngineTest.h"

using engine::Engine;

namespace {

// Plays the SDK's part by calling the On... reports, often from other threads, and then ticks the
// engine so that the Loom queue delivers them to the parked callbacks. The slots are static, so a
// test parks its callback before the report it expects to be answered and checks afterwards
// whether the slot is empty. Focus and switch listeners stay after a report, while the init,
// common, user-source and ad callbacks are used up. Ad tests also run unscaled time forward to
// reach the grace and the time-out.
class ORXSDKCallbackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Loom::Initialize();
    }
    // Runs `report` on two threads released together.
    static void Race(const std::function<void()>& first, const std::function<void()>& second) {
        // Neither thread goes on until both have arrived, which makes the two reports overlap as
        // closely as possible. The joins below keep the latch and the captured functions alive
        // until both are done.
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
    // Which thread wins depends on scheduling, so many rounds are run to meet different
    // interleavings.
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> runs{0};
        ORXSDKCallback::SetORXCommonCallback([&](CommonCallbackCode, const std::string&) { ++runs; });
        Race([] { ORXSDKCallback::OnCommonCall(990001, "a"); },
             [] { ORXSDKCallback::OnCommonCall(990002, "b"); });
        // Both reports are posted by now, and this one tick delivers them; the second must find
        // the slot used up.
        Engine::Tick(0.02f);
        ASSERT_EQ(runs.load(), 1) << "round " << round;
        EXPECT_FALSE(ORXSDKCallback::HasCommonCallback());
    }
}

TEST_F(ORXSDKCallbackTest, RacingInitReportsRunTheInitCallbackOnceOnTheMainThread) {
    // Plain variables are enough, since the callback writes them during the tick on this same
    // thread.
    int runs = 0;
    bool onMain = false;
    ORXSDKCallback::SetInitCallback([&] {
        ++runs;
        onMain = Loom::IsMainThread();
    });
    // Failure and success end the same wait, so whichever comes first uses up the one callback.
    Race([] { ORXSDKCallback::OnInitFail(); }, [] { ORXSDKCallback::OnInitSuccess(); });
    EXPECT_EQ(runs, 0);  // waits for the main thread
    Engine::Tick(0.02f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onMain);
}

TEST_F(ORXSDKCallbackTest, RegisteringWhileReportsArriveNeverRaces) {
    // Counts over all registrations: a callback may be replaced unrun or be run once, so the total
    // depends on timing and only its bounds can be checked.
    std::atomic<int> runs{0};
    std::atomic<bool> stop{false};
    std::thread reporter([&] {
        while (!stop) ORXSDKCallback::OnUserSourceResult(true, "organic");
    });
    for (int i = 0; i < 2000; ++i)
        ORXSDKCallback::SetORXUserSourceCallback([&](bool, const std::string&) { ++runs; });
    // Set before the join, or the reporter's loop would not end. After the join no report can
    // compete with the last one below.
    stop = true;
    reporter.join();
    ORXSDKCallback::OnUserSourceResult(true, "organic");  // whatever was parked last
    Engine::Tick(0.02f);
    // The last registration is not replaced by another, so a report must reach it and at least one
    // run is certain. The upper bound is one run for each of the 2000 registrations.
    EXPECT_GE(runs.load(), 1);
    EXPECT_LE(runs.load(), 2000);
}

TEST_F(ORXSDKCallbackTest, FocusReportsHopAndTheListenerStays) {
    std::vector<bool> heard;
    // Drained while no listener is set, this report is dropped and not kept: a stored one would
    // put an extra false at the front of the list.
    ORXSDKCallback::OnPause();  // nobody listening yet
    Engine::Tick(0.02f);
    ORXSDKCallback::SetGameFocusCallback([&](bool focus) { heard.push_back(focus); });
    std::thread([] {
        ORXSDKCallback::OnPause();
        ORXSDKCallback::OnResume();
    }).join();
    EXPECT_TRUE(heard.empty());
    Engine::Tick(0.02f);
    // A third report after an earlier delivery shows that the listener is not used up; pause
    // arrives as false and resume as true.
    ORXSDKCallback::OnPause();
    Engine::Tick(0.02f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
}

TEST_F(ORXSDKCallbackTest, AnInterstitialCompletesOnceWhetherClosedOrFailedAndAHopReadsItsSlotWhenItRuns) {
    std::vector<std::string> ran;
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("first"); });
    ORXSDKCallback::OnInterstitialClosed();
    // A second ending for the same request. Both are queued before the tick, yet the continuation
    // runs once.
    ORXSDKCallback::OnInterstitialShowFail(57, "x");
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));

    // A newer request before the drain: the queued report ends the older request, the newer one waits
    // for its own report.
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("old"); });
    ORXSDKCallback::OnInterstitialClosed();
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("new"); });
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "old"}));
    // The drained close took the older entry, so the newer one must still be parked; the failure
    // report below then ends it with the same kind of continuation.
    EXPECT_TRUE(ORXSDKCallback::HasInterstitialCallback());
    ORXSDKCallback::OnInterstitialShowFail(57, "x");
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "old", "new"}));
    EXPECT_FALSE(ORXSDKCallback::HasInterstitialCallback());
}

// A late close of an earlier interstitial ends that one (its continuation runs), not the next request.
TEST_F(ORXSDKCallbackTest, ALateCloseOfAnEarlierInterstitialRunsItsOwnContinuation) {
    std::vector<std::string> ran;
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("to the next level"); });
    // A second passes without any report, and the first request stays parked, as the expected list
    // further down shows.
    Engine::RunFor(1.0f, 0.02f);
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("second"); });
    ORXSDKCallback::OnInterstitialClosed();  // the first one's close, arriving late
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"to the next level"}));
    // Requests are ended oldest first: the previous close used up the first entry, so this one
    // reaches the second.
    ORXSDKCallback::OnInterstitialClosed();
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"to the next level", "second"}));
}

// A request that the SDK never ends is completed by the safety time-out, counted in unscaled time (the
// game is paused at time scale 0 meanwhile): an interstitial as ended, a rewarded video as not earned,
// each with one warning line. A request ended in time writes none.
TEST_F(ORXSDKCallbackTest, AnAdRequestTheSdkNeverEndsTimesOutInUnscaledTimeWithOneLine) {
    // The time-out is a static setting shared with other tests, so it is shortened to 3 seconds
    // here and put back at the end.
    const double saved = ORXSDKCallback::AdTimeoutSeconds;
    ORXSDKCallback::AdTimeoutSeconds = 3.0;
    engine::Time::SetTimeScale(0.0f);
    engine::LogCapture log;
    std::vector<std::string> ran;
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("interstitial"); });
    ORXSDKCallback::SetRewardCallbacks([&](bool earned) { ran.push_back(earned ? "earned" : "not earned"); },
                                       [&] { ran.push_back("show failed"); });
    // 2.8 seconds stay below the limit of 3.0, and the further 0.5 bring the total to 3.3. The
    // margins on both sides keep rounding of the 0.02 steps from deciding the result.
    Engine::RunFor(2.8f, 0.02f);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(ORXSDKCallback::RewardPending());
    Engine::RunFor(0.5f, 0.02f);
    // The timed-out video ends through its completion with false, not through the show-failed
    // callback.
    EXPECT_EQ(ran, (std::vector<std::string>{"interstitial", "not earned"}));
    EXPECT_FALSE(ORXSDKCallback::RewardPending());
    EXPECT_FALSE(ORXSDKCallback::HasInterstitialCallback());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(ORXSDKCallback::InterTimeoutLine, engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains(ORXSDKCallback::RewardTimeoutLine, engine::LogLevel::Warning));

    // Late reports of the timed-out requests change nothing; requests ended in time log nothing.
    ORXSDKCallback::OnInterstitialClosed();
    ORXSDKCallback::OnRewardClosed();
    // Runs past the grace, since a close that wrongly opened a new wait would show its "not
    // earned" only after that.
    Engine::RunFor(static_cast<float>(ORXSDKCallback::RewardGraceSeconds) + 0.5f, 0.02f);
    EXPECT_EQ(ran.size(), 2u);
    // Forgets the two earlier warnings so that the count below covers just the requests ended in
    // time.
    log.Clear();
    ORXSDKCallback::SetInterstitialCallback([&] { ran.push_back("interstitial 2"); });
    ORXSDKCallback::SetRewardCallbacks([&](bool earned) { ran.push_back(earned ? "earned 2" : "not earned 2"); },
                                       nullptr);
    ORXSDKCallback::OnInterstitialClosed();
    ORXSDKCallback::OnRewardShow();
    ORXSDKCallback::OnReward("ok", 0, true);
    // Four seconds exceed the 3-second limit, so a time-out left running for a completed request
    // would add a warning or a second ending.
    Engine::RunFor(4.0f, 0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"interstitial", "not earned", "interstitial 2", "earned 2"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    engine::Time::SetTimeScale(1.0f);
    ORXSDKCallback::AdTimeoutSeconds = saved;
}

// A common report of a code the game does not handle leaves the callback for the report that follows.
TEST_F(ORXSDKCallbackTest, TheCommonCallbackStaysUntilACodeItHandlesArrives) {
    std::vector<int> heard;
    ORXSDKCallback::SetORXCommonCallback(
        [&](CommonCallbackCode code, const std::string&) { heard.push_back(static_cast<int>(code)); });
    // The callback does hear 7, but this code does not use it up. The success code that follows
    // does, so the failure report after it finds no callback.
    ORXSDKCallback::OnCommonCall(7, "something else");
    Engine::Tick(0.02f);
    EXPECT_TRUE(ORXSDKCallback::HasCommonCallback());
    ORXSDKCallback::OnCommonCall(static_cast<int>(CommonCallbackCode::FirebaseOnlineParamGet_Succ), "params");
    ORXSDKCallback::OnCommonCall(static_cast<int>(CommonCallbackCode::FirebaseOnlineParamGet_Failed), "late");
    Engine::Tick(0.02f);
    EXPECT_EQ(heard, (std::vector<int>{7, static_cast<int>(CommonCallbackCode::FirebaseOnlineParamGet_Succ)}));
    EXPECT_FALSE(ORXSDKCallback::HasCommonCallback());
}

TEST_F(ORXSDKCallbackTest, InterstitialShowFailureLinesFollowTheCode) {
    struct Case {
        int code;
        std::string_view line;
    };
    // Codes 59 and 58 have lines of their own; 57 and the unlisted 12 share one line, which makes
    // that line the fallback for other codes.
    const Case cases[] = {{59, ORXSDKCallback::InterReadyCannotShowLine},
                          {58, ORXSDKCallback::InterNotReadyLine},
                          {57, ORXSDKCallback::InterRealFailLine},
                          {12, ORXSDKCallback::InterRealFailLine}};
    for (const Case& c : cases) {
        // A new capture in each pass keeps a line from an earlier code from satisfying the check.
        // No tick follows, so the lines are written during the report itself.
        engine::LogCapture capture;
        ORXSDKCallback::OnInterstitialShowFail(c.code, "msg");
        EXPECT_TRUE(capture.Contains(ORXSDKCallback::InterShowFailLine)) << c.code;
        EXPECT_TRUE(capture.Contains(c.line)) << c.code;
    }
}

TEST_F(ORXSDKCallbackTest, ARewardedRequestCompletesOnceByItsFirstReport) {
    // One scenario: a name for failure messages, the reports to send, and everything the two
    // callbacks should write.
    struct Case {
        const char* name;
        std::function<void()> reports;
        std::vector<std::string> expected;
    };
    std::vector<std::string> ran;
    // Both callbacks write to the same list, so a request that wrongly ended twice would show two
    // entries whichever callback ran.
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
        {"show failure then a late reward",
         [] {
             // The failure uses up the whole request, so the reward after it cannot run the
             // completion.
             ORXSDKCallback::OnRewardShowFail(3, "none");
             ORXSDKCallback::OnReward("late", 0, true);
         },
         {"show failed"}},
    };
    for (const Case& c : cases) {
        ran.clear();
        park();
        // Sends the reports off the main thread and waits, so they are all queued in order before
        // the single tick.
        std::thread(c.reports).join();
        Engine::Tick(0.02f);
        EXPECT_EQ(ran, c.expected) << c.name;
        EXPECT_FALSE(ORXSDKCallback::HasRewardCallback()) << c.name;
        // Both slots empty together, even though just one of the two callbacks ran.
        EXPECT_FALSE(ORXSDKCallback::HasRewardShowFailedCallback()) << c.name;
    }
}

// A closed video waits a grace (in unscaled time: the game is paused at time scale 0 during the ad) for
// a reward that follows its close; after it, the request completes as not earned.
TEST_F(ORXSDKCallbackTest, AClosedRewardedVideoWaitsAGraceForItsRewardThenCountsAsNotEarned) {
    std::vector<std::string> ran;
    auto park = [&] {
        ORXSDKCallback::SetRewardCallbacks([&](bool earned) { ran.push_back(earned ? "earned" : "not earned"); },
                                           [&] { ran.push_back("show failed"); });
    };
    engine::Time::SetTimeScale(0);
    park();
    std::thread([] { ORXSDKCallback::OnRewardClosed(); }).join();
    // Half a second lies inside the grace, so the close alone has not completed the request yet.
    Engine::RunFor(0.5f, 0.02f);
    EXPECT_TRUE(ran.empty());
    // Arrives during the grace and settles the request as earned on the next tick, without waiting
    // for the grace to run out.
    std::thread([] { ORXSDKCallback::OnReward("late", 0, true); }).join();
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"earned"}));

    ran.clear();
    park();
    std::thread([] { ORXSDKCallback::OnRewardClosed(); }).join();
    // Goes 0.1 seconds, or five frames of 0.02, past the grace so that its end is surely reached.
    Engine::RunFor(static_cast<float>(ORXSDKCallback::RewardGraceSeconds) + 0.1f, 0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"not earned"}));
    EXPECT_FALSE(ORXSDKCallback::RewardPending());
}

// Reports are tied to the request they belong to: the late close of an earlier video (already completed
// by its reward) does not complete the next request.
TEST_F(ORXSDKCallbackTest, ALateCloseOfAnEarlierVideoLeavesTheNextRequestWaiting) {
    std::vector<std::string> ran;
    ORXSDKCallback::SetRewardCallbacks([&](bool earned) { ran.push_back(earned ? "first earned" : "first not"); },
                                       nullptr);
    ORXSDKCallback::OnRewardShow();
    // Completes the first request before its video has reported a close, which leaves that close
    // still to come when the second request is parked.
    ORXSDKCallback::OnReward("ok", 0, true);
    Engine::Tick(0.02f);
    ORXSDKCallback::SetRewardCallbacks([&](bool earned) { ran.push_back(earned ? "second earned" : "second not"); },
                                       nullptr);
    ORXSDKCallback::OnRewardClosed();  // the first video's close, arriving late
    // Waiting beyond the grace matters: had the late close been counted for the second request,
    // "second not" would appear by now.
    Engine::RunFor(static_cast<float>(ORXSDKCallback::RewardGraceSeconds) + 0.5f, 0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first earned"}));
    EXPECT_TRUE(ORXSDKCallback::RewardPending());

    ORXSDKCallback::OnRewardShow();
    ORXSDKCallback::OnReward("ok", 0, true);
    // The usual close after a reward; the request is already complete, so the list gains no
    // further entry.
    ORXSDKCallback::OnRewardClosed();
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first earned", "second earned"}));
}

// Common, user-source and switch reports only post from the SDK's thread: the game's callbacks run on the
// main thread.
TEST_F(ORXSDKCallbackTest, DirectReportsRunTheirCallbacksOnTheMainThread) {
    std::vector<CommonCallbackCode> codes;
    std::vector<std::string> where;
    ORXSDKCallback::SetORXCommonCallback([&](CommonCallbackCode code, const std::string& msg) {
        codes.push_back(code);
        where.push_back(Loom::IsMainThread() ? "main" : "other");
        // Also guards against a second run, because the other common report carries "again" and
        // would fail this comparison.
        EXPECT_EQ(msg, "params");
    });
    ORXSDKCallback::SetORXUserSourceCallback(
        [&](bool, const std::string&) { where.push_back(Loom::IsMainThread() ? "main" : "other"); });
    ORXSDKCallback::SetFunctionSwitchCalllback(
        [&](FunctionType, bool) { where.push_back(Loom::IsMainThread() ? "main" : "other"); });
    // Four reports but three expected runs: the first common report uses up the callback, so the
    // second has nobody to call.
    std::thread([&] {
        ORXSDKCallback::OnCommonCall(990001, "params");
        ORXSDKCallback::OnCommonCall(990002, "again");
        ORXSDKCallback::OnUserSourceResult(true, "organic");
        ORXSDKCallback::OnFunctionSwitchResult("Function_IP", true);
    }).join();
    // The thread has been joined, so an empty list shows that the reports merely queued their
    // callbacks.
    EXPECT_TRUE(where.empty());
    Engine::Tick(0.02f);
    EXPECT_EQ(codes, (std::vector<CommonCallbackCode>{CommonCallbackCode::FirebaseOnlineParamGet_Succ}));
    EXPECT_EQ(where, (std::vector<std::string>{"main", "main", "main"}));
}

TEST_F(ORXSDKCallbackTest, FunctionSwitchKeysParseByNameAndTheListenerStays) {
    std::vector<std::pair<FunctionType, bool>> heard;
    ORXSDKCallback::SetFunctionSwitchCalllback([&](FunctionType t, bool on) { heard.emplace_back(t, on); });
    engine::LogCapture capture;
    // The return value tells at once whether the key was recognised; the listener hears of it on
    // the later tick.
    EXPECT_TRUE(ORXSDKCallback::OnFunctionSwitchResult("Function_IP", true));
    // Differs from the valid key in letter case alone, so matching is case-sensitive.
    EXPECT_FALSE(ORXSDKCallback::OnFunctionSwitchResult("function_ip", true));
    EXPECT_FALSE(ORXSDKCallback::OnFunctionSwitchResult("Function_nothing", false));
    // Numeric text is accepted as well: "0" arrives at the listener as Function_wangz.
    EXPECT_TRUE(ORXSDKCallback::OnFunctionSwitchResult("0", false));
    Engine::Tick(0.02f);
    // Two entries from four reports: the unrecognised keys do not reach the listener, and one
    // listener hears both valid ones.
    EXPECT_EQ(heard, (std::vector<std::pair<FunctionType, bool>>{{FunctionType::Function_IP, true},
                                                                 {FunctionType::Function_wangz, false}}));
    EXPECT_TRUE(capture.Contains("Function_nothing", engine::LogLevel::Error));
}

TEST_F(ORXSDKCallbackTest, AThrowingCallbackIsLoggedAndCountsAsRun) {
    int runs = 0;
    ORXSDKCallback::SetORXCommonCallback([&](CommonCallbackCode, const std::string&) {
        ++runs;
        // The throw must neither escape from the tick nor leave the callback parked, or the second
        // report would raise the count to 2.
        throw std::runtime_error("handler broke");
    });
    engine::LogCapture capture;
    std::thread([] { ORXSDKCallback::OnCommonCall(990001, ""); }).join();
    // Queued before the tick as well, this time from the main thread, so both reports are
    // delivered one after the other in the same frame.
    ORXSDKCallback::OnCommonCall(990001, "");
    Engine::Tick(0.02f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(capture.Contains("handler broke", engine::LogLevel::Error));
}

}  // namespace
