// Pooled timers: never inside the call, pool reuse, kill, time scale 0, across scene loads; and the
// delayed call of Utilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/FrameTaskCenter.h"
#include "framework/FrameTaskHost.h"
#include "framework/Timer.h"
#include "framework/Utilities.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;
using engine::Engine;

namespace {

// A component that counts its calls, so that a test can see whether a callback bound to an object
// and a member function was run.
class Listener : public engine::Behaviour {
    ENGINE_TYPE(Listener, engine::Behaviour)
public:
    int calls = 0;
    void Hear() { ++calls; }
};
ENGINE_REGISTER_TYPE(Listener) {}

using TimerTest = EngineTest;

}  // namespace

TEST_F(TimerTest, ZeroDelayRunsOnALaterFrameNeverInsideTheCall) {
    int calls = 0;
    Timer::Creator(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    // The wait starts counting a frame after creation, so the test allows two ticks for a zero
    // delay. The five frames that follow show that the timer fires once and does not repeat.
    Engine::Tick(0.02f);
    Engine::Tick(0.02f);
    EXPECT_EQ(calls, 1);
    Engine::RunFrames(5, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, FiresAfterItsTimeCountedFromTheNextFrame) {
    int calls = 0;
    Timer::Creator(0.5f, [&] { ++calls; });
    Engine::RunFor(0.5f, 0.02f);  // the wait began one frame late
    EXPECT_EQ(calls, 0);
    // Two more ticks cover the late first frame and leave one for rounding in the sum of 0.02
    // steps.
    Engine::RunFor(0.04f, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, PoolReusesTheLowestFreeTimerAndNeverShrinks) {
    std::vector<int32_t> ids;
    Timer::Creator(0.1f, [&] { ids.push_back(0); });
    // 0.3 s outlasts the 0.1 s wait, so the first timer is free again before the second is
    // requested. That is why one pooled timer serves both.
    Engine::RunFor(0.3f, 0.02f);
    Timer::Creator(0.1f, [&] { ids.push_back(1); });
    Engine::RunFor(0.3f, 0.02f);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(Timer::PoolCount(), 1u);

    // These three are pending at the same time, so the pool has to grow from one timer to three.
    Timer* a = Timer::Creator(0.1f, [] {});
    Timer* b = Timer::Creator(0.2f, [] {});
    Timer* c = Timer::Creator(0.3f, [] {});
    EXPECT_EQ(a->Id(), 0);
    EXPECT_EQ(b->Id(), 1);
    EXPECT_EQ(c->Id(), 2);
    // One second outlasts the longest wait, 0.3 s. All three timers are then free, and the next
    // request takes id 0 instead of adding a fourth.
    Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(Timer::PoolCount(), 3u);
    EXPECT_EQ(Timer::Creator(0.1f, [] {})->Id(), 0);
    EXPECT_EQ(Timer::PoolCount(), 3u);
}

TEST_F(TimerTest, CallbackThatCreatesGetsAnotherTimerAndTheLowerIsReusedAfter) {
    int32_t runningId = -1, innerId = -1;
    bool innerFired = false;
    // The inner timer is requested while the outer callback is still running. The outer one must
    // not count as free yet, or both uses would share one timer.
    Timer* outer =
        Timer::Creator(0.1f, [&] { innerId = Timer::Creator(0.1f, [&] { innerFired = true; })->Id(); });
    runningId = outer->Id();
    Engine::RunFor(0.5f, 0.02f);
    EXPECT_TRUE(innerFired);
    EXPECT_NE(innerId, runningId);
    EXPECT_EQ(Timer::Creator(1, [] {})->Id(), std::min(innerId, runningId));
}

TEST_F(TimerTest, KillRunsTheKilledHookNotTheCallbackAndFreesTheTimer) {
    int fired = 0, killed = 0;
    Timer::Creator(5, [] {});  // id 0 stays in use
    Timer* t = Timer::Creator(0.2f, [&] { ++fired; });
    EXPECT_EQ(t->OnKilled([&] { ++killed; }), t);
    Engine::RunFor(0.1f, 0.02f);
    // The kill comes halfway through the 0.2 s wait. Afterwards SetCallBack returns null instead
    // of the timer, so a further call chained onto that result would go through a null pointer.
    EXPECT_EQ(t->Kill(), nullptr);
    EXPECT_TRUE(t->IsDisposed());
    EXPECT_EQ(t->myself(), nullptr);
    EXPECT_EQ(t->SetCallBack([&] { ++fired; }), nullptr);
    Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(killed, 1);
    // The comparison is of pointers, not ids: the killed object itself is handed out again. A
    // Timer pointer kept after the kill may therefore refer to somebody else's wait.
    EXPECT_EQ(Timer::Creator(1, [] {}), t);
}

TEST_F(TimerTest, ACallbackThatKillsItsOwnTimerAndCreatesAnotherKeepsTheNewOne) {
    int killed = 0, newFired = 0;
    // Declared before the lambda, which captures it by reference and reads it when the timer
    // fires. This works because Creator has returned and assigned it by then.
    Timer* own = nullptr;
    own = Timer::Creator(0.1f, [&] {
        own->Kill();
        // The freed timer is the lowest free one, so the new use gets the same timer.
        EXPECT_EQ(Timer::Creator(0.1f, [&] { ++newFired; })->OnKilled([&] { ++killed; }), own);
    });
    // The first callback comes after about 0.12 s and the new 0.1 s wait starts from there, so at
    // 0.2 s the new use must still be pending.
    Engine::RunFor(0.2f, 0.02f);
    EXPECT_FALSE(own->IsDisposed()) << "the new use was killed when the old callback returned";
    EXPECT_EQ(killed, 0);
    Engine::RunFor(0.2f, 0.02f);
    EXPECT_EQ(newFired, 1);
    // The killed hook also runs when a timer ends normally, so one call is expected after the new
    // callback has fired.
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(Timer::PoolCount(), 1u);
}

TEST_F(TimerTest, HooksRunInOrderAroundTheWait) {
    std::vector<std::string> order;
    Timer* t = Timer::Creator(0.1f, [&] { order.push_back("callback"); });
    // Hooks added after Creator still catch the whole sequence, since no part of the wait has run
    // yet.
    t->OnArm([&] { order.push_back("arm"); })->OnBegin([&] { order.push_back("begin"); });
    t->OnKilled([&] { order.push_back("killed"); });
    Engine::RunFor(0.3f, 0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"arm", "begin", "callback", "killed"}));
}

TEST_F(TimerTest, StandsStillAtTimeScaleZeroAndResumes) {
    int calls = 0;
    Timer::Creator(0.5f, [&] { ++calls; });
    Engine::RunFor(0.3f, 0.02f);
    engine::Time::SetTimeScale(0);
    Engine::RunFor(5.0f, 0.02f);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1);
    // About 0.45 s of scaled time has now passed in total, still short of 0.5. The next 0.1 s
    // passes the limit even with the late first frame taken off.
    Engine::RunFor(0.15f, 0.02f);
    EXPECT_EQ(calls, 0);
    Engine::RunFor(0.1f, 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, OwnedCallbackIsSkippedOnceItsObjectIsDestroyed) {
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<Listener>();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<Listener>();
    Timer::Creator(0.1f, kept, &Listener::Hear);
    Timer::Creator(0.1f, gone, &Listener::Hear);
    // The owner is destroyed during the wait. The timer of kept has the same delay and does fire,
    // so the destroyed owner is what makes the difference. The test does not read gone after the
    // run, because its object no longer exists.
    engine::Object::Destroy(gone->gameObject());
    Engine::RunFor(0.3f, 0.02f);
    EXPECT_EQ(kept->calls, 1);
}

class TimerSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fs::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes/x.json") << R"({"objects": [{"name": "Ground"}]})";
        Engine::SetAssetRoots({dir.string()});
    }
    // The asset roots outlive a single test, so they are set back here. Later tests would
    // otherwise look for assets in the temporary folder.
    void TearDown() override {
        EngineTest::TearDown();
        Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
    // Must stay declared before dir: members are initialised in declaration order, and dir takes
    // its value from mTemp.
    TempFolder mTemp{"framework_timer"};
    fs::path dir = mTemp.Path();
};

TEST_F(TimerSceneTest, TimerStartedBeforeASceneLoadFiresAfterIt) {
    int calls = 0;
    std::string sceneAtFire;
    Timer::Creator(0.5f, [&] {
        ++calls;
        sceneAtFire = engine::SceneManager::GetActiveScene()->name();
    });
    engine::SceneManager::LoadScene("x");
    Engine::Tick(0.02f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "x");
    // The host of the frame tasks belongs to the persistent scene, so replacing the active scene
    // leaves it and its pending waits in place.
    EXPECT_EQ(FrameTaskCenter::Host()->gameObject()->scene(), engine::SceneManager::PersistentScene());
    Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sceneAtFire, "x");
}

TEST_F(TimerTest, SetByTimeLogsOneErrorThenCallsBackOnce) {
    int calls = 0;
    engine::LogCapture capture;
    // The error is logged when the wait ends, not when the call is made: none at 0.2 s, one at 0.4
    // s, with the delay 0.25 in its text.
    Utilities::SetByTime(0.25f, [&] { ++calls; });
    Engine::RunFor(0.2f, 0.02f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    Engine::RunFor(0.2f, 0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("0.25", engine::LogLevel::Error));
    Engine::RunFor(1.0f, 0.02f);
    EXPECT_EQ(calls, 1);
}
