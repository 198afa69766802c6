// Routines, delayed calls by name and delegates, driven by the fixed-step loop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Holds the routines and the named operation that the tests run, and logs each step with its frame
// number, so a test can tell on which exact frame a wait ended. The tests start routines or
// delayed calls on a Host, advance the engine by fixed steps and compare the log or the tick
// counter. Expected entries such as "after-seconds@5" rely on the frame count starting from zero
// in each test. The last test uses a Listener of its own to check delegates without a Host.
class Host : public Behaviour {
    ENGINE_TYPE(Host, Behaviour)
public:
    std::vector<std::string> log;
    int ticks = 0;
    void Tick() {
        ++ticks;
        log.push_back("tick@" + std::to_string(Time::frameCount()));
    }
    Routine Steps(float seconds) {
        log.push_back("begin");
        co_await WaitForSeconds(seconds);
        log.push_back("after-seconds@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("after-frame@" + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        log.push_back("outer");
        // Inner takes over until it finishes, and Outer then goes on in the same frame without
        // waiting for another.
        co_await Inner();
        log.push_back("outer-done@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner@" + std::to_string(Time::frameCount()));
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.1f);
        log.push_back("realtime");
    }
    // Never ends by itself. It counts only after each wait, so ticks equals the number of frames
    // run since the start.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};
// Invoke and its relatives look methods up by this registered name; a name that isn't registered
// is logged as an error.
ENGINE_REGISTER_TYPE(Host) { t.Operation("Tick", &Host::Tick); }

using RoutineTest = EngineTest;

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesOnExactFrames) {
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartCoroutine(h->Steps(0.1f));
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
    Engine::RunFrames(6, 0.02f);  // 0.1 s passes at frame 5
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin", "after-seconds@5", "after-frame@6"}));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsAFrameAndNestedRoutinesResumeTheCaller) {
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartCoroutine(h->Steps(0.0f));
    EXPECT_EQ(h->log.size(), 1u);
    Engine::Tick(0.02f);
    EXPECT_EQ(h->log.back(), "after-seconds@1");
    h->log.clear();
    h->StartCoroutine(h->Outer());
    Engine::RunFrames(2, 0.02f);
    // The earlier Steps routine is still waiting for its next frame, so its entry lands between
    // those of Outer, and ahead of Inner, which began waiting later.
    EXPECT_EQ(h->log, (std::vector<std::string>{"outer", "after-frame@2", "inner@2", "outer-done@2"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
    Host* h = GameObject::Create("h")->AddComponent<Host>();
    Time::SetTimeScale(0);
    h->StartCoroutine(h->Steps(0.05f));
    h->StartCoroutine(h->Realtime());
    Engine::RunFor(1.0f, 0.02f);
    // The 0.05 wait never ends because scaled time stands still, but "begin" is there since a
    // routine runs up to its first wait at once.
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin", "realtime"}));
}

TEST_F(RoutineTest, StoppedByHandleByDeactivationAndByDestroy) {
    GameObject* go = GameObject::Create("h");
    Host* h = go->AddComponent<Host>();
    RoutineHandle handle = h->StartCoroutine(h->Forever());
    Engine::RunFrames(3, 0.02f);
    EXPECT_EQ(h->ticks, 3);
    h->StopCoroutine(handle);
    Engine::RunFrames(3, 0.02f);
    EXPECT_EQ(h->ticks, 3);

    h->StartCoroutine(h->Forever());
    go->SetActive(false);
    // Deactivation ended the routine for good, and activating the object again doesn't bring it
    // back, so ticks stays at 3.
    go->SetActive(true);
    Engine::RunFrames(3, 0.02f);
    EXPECT_EQ(h->ticks, 3);

    h->StartCoroutine(h->Forever());
    Object::Destroy(go);
    Engine::RunFrames(3, 0.02f);  // must not touch the destroyed host
    // The host is gone by now and can't be asked for its ticks, so getting here is the whole
    // check.
    SUCCEED();
}

TEST_F(RoutineTest, DelayedCallsByNameRepeatCancelAndStopWithTheirObject) {
    GameObject* go = GameObject::Create("h");
    Host* h = go->AddComponent<Host>();
    h->Invoke("Tick", 0.1f);
    EXPECT_TRUE(h->IsInvoking("Tick"));
    Engine::RunFrames(6, 0.02f);
    // 0.1 seconds at 0.02 a frame is five frames.
    EXPECT_EQ(h->log, (std::vector<std::string>{"tick@5"}));
    EXPECT_FALSE(h->IsInvoking("Tick"));

    h->InvokeRepeating("Tick", 0.0f, 0.1f);
    Engine::RunFor(0.5f, 0.02f);
    // One tick is left from the single call above, so at least four repeats must come in half a
    // second. The loose bound keeps rounding near the last repeat from mattering.
    EXPECT_GE(h->ticks, 5);
    h->CancelInvoke("Tick");
    int before = h->ticks;
    Engine::RunFor(0.5f, 0.02f);
    EXPECT_EQ(h->ticks, before);

    LogCapture capture;
    h->Invoke("NoSuchOperation", 0.0f);
    // The unknown name is reported by the Invoke call itself; no tick has run since.
    EXPECT_TRUE(capture.Contains("NoSuchOperation", LogLevel::Error));

    h->InvokeRepeating("Tick", 0.0f, 0.02f);
    go->SetActive(false);
    // Read after deactivation, so that any later growth could only come from a repeat that
    // survived it.
    before = h->ticks;
    go->SetActive(true);
    Engine::RunFor(0.2f, 0.02f);
    EXPECT_EQ(h->ticks, before);
}

TEST_F(RoutineTest, DelegatesAddRemoveByIdentityAndSnapshotWhileInvoking) {
    struct Listener : Behaviour {
        int hits = 0;
        Action<int>* source = nullptr;
        void OnValue(int v) {
            hits += v;
            // Runs while the delegate is walking its handlers, so the walk must not depend on the
            // live list: b still has to be called after a removes itself.
            source->Remove(this, &Listener::OnValue);  // removing itself while invoked
        }
    };
    Action<int> action;
    GameObject* go = GameObject::Create("l");
    auto* a = go->AddComponent<Listener>();
    auto* b = GameObject::Create("m")->AddComponent<Listener>();
    a->source = b->source = &action;
    action.Add(a, &Listener::OnValue);
    action.Add(b, &Listener::OnValue);
    int lambdaHits = 0;
    action.Add([&](int) {
        ++lambdaHits;
        action.Add([&](int) { lambdaHits += 100; });  // added during the call: runs next time
    });
    action.Invoke(2);
    EXPECT_EQ(a->hits, 2);
    EXPECT_EQ(b->hits, 2);
    EXPECT_EQ(lambdaHits, 1);
    action.Invoke(5);
    EXPECT_EQ(a->hits, 2);  // removed itself
    // The second call adds 1 from the outer lambda and 100 from the one added during the first
    // call. The handler added during this call has not run yet.
    EXPECT_EQ(lambdaHits, 102);

    action.Add(a, &Listener::OnValue);
    // Destroyed at once rather than at the end of the frame, so the delegate already holds a dead
    // listener when it is invoked.
    Object::DestroyImmediate(go);
    EXPECT_NO_THROW(action.Invoke(1));  // the destroyed listener is skipped
}
