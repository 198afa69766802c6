// The main-thread queue: immediate and delayed lists, posting from other threads, failing actions, and a
// queue object that outlives scene loads.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "sdk/Loom.h"
#include "support/EngineTest.h"

using engine::Engine;
using engine::Time;

namespace {

// Posts actions into the Loom queue, advances the engine by whole frames and compares what ran
// with the expected order. Actions write to the ran list during a tick on the test's own thread,
// and posting threads are joined before that tick, so the list needs no lock. Tests with delays
// steer game time through the frame length and the time scale.
class LoomTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes after the base set-up and on the thread that later ticks the engine, so the queue
        // is there before a test body posts.
        Loom::Initialize();
    }
    // An action that appends the text it is given.
    LoomAction Append() {
        // The cast throws std::bad_any_cast unless the payload is exactly a std::string, so
        // callers wrap their literals: a bare "a" would be stored as const char*. The captured
        // fixture must outlive the queued action.
        return [this](const std::any& p) { ran.push_back(std::any_cast<std::string>(p)); };
    }
    std::vector<std::string> ran;
};

TEST_F(LoomTest, ItemsQueuedFromAnotherThreadRunNextFrameInOrderAndTheirOwnPostsWaitAFrame) {
    std::thread producer([this] {
        Loom::QueueOnMainThread(Append(), std::string("a"));
        Loom::QueueOnMainThread(
            [this](const std::any&) {
                ran.push_back("b");
                // Posted while the batch is running, so it must not join that batch: the first
                // tick gives a, b, c and the second adds this text.
                Loom::QueueOnMainThread(Append(), std::string("queued by b"));
            },
            {});
        Loom::QueueOnMainThread(Append(), std::string("c"));
    });
    // Joining first puts all three posts in the queue before the tick, which makes the expected
    // order certain.
    producer.join();
    EXPECT_TRUE(ran.empty());
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "queued by b"}));
}

TEST_F(LoomTest, ManyThreadsPostingAtOnceLoseNothing) {
    std::atomic<int> count{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&count] {
            // Four threads post 250 actions each, so a lost or doubled post moves the total away
            // from 1000.
            for (int i = 0; i < 250; ++i) Loom::QueueOnMainThread([&count](const std::any&) { ++count; }, {});
        });
    for (auto& p : producers) p.join();
    Engine::Tick(0.02f);
    EXPECT_EQ(count.load(), 1000);
}

TEST_F(LoomTest, DelayedItemRunsInTheFirstFrameAtItsGameTimeAndNotWhileTimeStandsStill) {
    // A step of 0.25 is exact in binary, so 40 frames add up to 10 with no rounding that could
    // shift the due frame.
    Engine::RunFrames(40, 0.25f);  // game time 10
    ASSERT_FLOAT_EQ(Time::time(), 10.0f);
    Loom::QueueOnMainThread(Append(), std::string("due at 12"), 2.0f);
    Engine::RunFrames(7, 0.25f);  // 11.75
    EXPECT_TRUE(ran.empty());
    // The 20 frames at scale 0 leave game time at 11.75, short of the due time 10 + 2 = 12.
    Time::SetTimeScale(0);
    Engine::RunFrames(20, 0.25f);
    EXPECT_TRUE(ran.empty());
    Time::SetTimeScale(1);
    // 11.75 + 0.25 lands exactly on 12, so an item counts as due when the time equals its due
    // time.
    Engine::Tick(0.25f);  // 12
    EXPECT_EQ(ran, (std::vector<std::string>{"due at 12"}));
    EXPECT_EQ(Loom::PendingDelayedCount(), 0u);
}

TEST_F(LoomTest, NegativeDelayRunsNextFrameAfterTheImmediateItemsAndTwinsBothRun) {
    // Already due, yet a negative delay still goes by the delayed list, so "now", posted later,
    // runs before it.
    Loom::QueueOnMainThread(Append(), std::string("late"), -1.0f);
    Loom::QueueOnMainThread(Append(), std::string("now"));
    // Same text and same delay twice: equal entries must not be merged.
    Loom::QueueOnMainThread(Append(), std::string("twin"), 0.5f);
    Loom::QueueOnMainThread(Append(), std::string("twin"), 0.5f);
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "late"}));
    Engine::RunFor(0.5f, 0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "late", "twin", "twin"}));
}

TEST_F(LoomTest, AThrowingActionIsLoggedAndTheRestOfItsBatchStillRuns) {
    engine::LogCapture capture;
    Loom::QueueOnMainThread(Append(), std::string("first"));
    Loom::QueueOnMainThread([](const std::any&) { throw std::runtime_error("boom"); }, {});
    Loom::QueueOnMainThread(Append(), std::string("third"));
    Loom::QueueOnMainThread(Append(), std::string("delayed"), -1.0f);
    // An int is no std::exception, so the queue has to catch other thrown types too; this throw
    // accounts for the second error line.
    Loom::QueueOnMainThread([](const std::any&) { throw 7; }, {}, -1.0f);
    Loom::QueueOnMainThread(Append(), std::string("delayed after"), -1.0f);
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "delayed", "delayed after"}));
    EXPECT_TRUE(capture.Contains("boom", engine::LogLevel::Error));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
}

TEST_F(LoomTest, TheQueueObjectSurvivesSceneLoadsAndIsMadeOnce) {
    Loom* loom = Loom::Current();
    ASSERT_NE(loom, nullptr);
    EXPECT_EQ(loom->gameObject()->scene(), engine::SceneManager::PersistentScene());
    engine::SceneManager::LoadScene("Main");
    Engine::Tick(0.02f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_EQ(Loom::Current(), loom);
    Loom::QueueOnMainThread(Append(), std::string("after load"));
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"after load"}));
}

TEST_F(LoomTest, OtherThreadsGetNoComponentButCanStillQueue) {
    // Starts as a non-null marker, so the null check proves that Current() really answered null on
    // the other thread.
    Loom* fromThread = reinterpret_cast<Loom*>(1);
    std::thread([&] {
        fromThread = Loom::Current();
        Loom::QueueOnMainThread(Append(), std::string("posted"));
    }).join();
    EXPECT_EQ(fromThread, nullptr);
    Engine::Tick(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"posted"}));
}

TEST_F(LoomTest, RunAsyncRunsOffTheMainThreadAndAThrowingActionFreesItsSlot) {
    std::atomic<bool> ranOffMain{false};
    Loom::RunAsync([&] { ranOffMain = !Loom::IsMainThread(); });
    // The wait below ends only if the count falls back to zero after this throw too, and it keeps
    // ranOffMain alive until the first action is done.
    Loom::RunAsync([] { throw std::runtime_error("swallowed"); });
    while (Loom::RunningAsyncCount() > 0) std::this_thread::yield();
    EXPECT_TRUE(ranOffMain.load());
}

}  // namespace
