// Generic tweens on the fixed-step loop: timing, easing, loops, delay, time scale, callbacks, kill,
// restart, handles and targets that die.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Fifty steps make one second, and the frame counts in these tests follow from that: 25 frames are
// 0.5 s, 5 frames are 0.1 s.
constexpr float kStep = 0.02f;

void Frames(int n) { Engine::RunFrames(n, kStep); }

// A number to tween, with counters for every callback.
struct Probe {
    float value = 0;
    int starts = 0, updates = 0, steps = 0, completes = 0, kills = 0;
    // Stays -1 until the tween completes, so it can't be mistaken for a real frame number.
    int64_t completeFrame = -1;

    // The callbacks capture this, so the Probe must stay where it is for as long as the tween can
    // run. Linear easing makes the expected values simple: after 25 frames, a tween from 0 to 10
    // over one second stands at 5. Setting a callback again on the returned handle replaces the
    // one set here.
    Tween To(float end, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { ++starts; })
            .OnUpdate([this] { ++updates; })
            .OnStepComplete([this] { ++steps; })
            .OnComplete([this] {
                ++completes;
                completeFrame = Time::frameCount();
            })
            .OnKill([this] { ++kills; });
    }
};

class TweenCoreTest : public EngineTest {};

// Starts a tween in its first Update.
class StartsTween : public Behaviour {
    ENGINE_TYPE(StartsTween, Behaviour)
public:
    Probe* probe = nullptr;
    bool made = false;
    void Update() override {
        // Update runs each frame; the flag limits this to one tween. The probe must be set before
        // the first Update.
        if (made) return;
        made = true;
        probe->To(1.0f, 1.0f);
    }
};
ENGINE_REGISTER_TYPE(StartsTween) {}

// Waits for a tween in a routine.
class AwaitsTween : public Behaviour {
    ENGINE_TYPE(AwaitsTween, Behaviour)
public:
    Tween tween;
    bool resumed = false;
    // The tween member must be assigned before this routine is started, because the wait is taken
    // from it.
    Routine Wait() {
        co_await tween.WaitForCompletion();
        resumed = true;
    }
};
ENGINE_REGISTER_TYPE(AwaitsTween) {}

}  // namespace

TEST_F(TweenCoreTest, OneSecondTweenEndsOnTheFrameThatReachesOneSecond) {
    Probe p;
    p.To(10.0f, 1.0f);
    Frames(25);
    EXPECT_NEAR(p.value, 5.0f, 1e-3f);
    // Frame 49 is at 0.98 s, one step short, so the value is 9.8 and nothing has completed.
    Frames(24);
    EXPECT_EQ(p.completes, 0);
    EXPECT_NEAR(p.value, 9.8f, 1e-3f);
    Frames(1);
    // Compared exactly on purpose: the last frame must write the end value itself, not a product
    // of summed steps with a rounding error.
    EXPECT_EQ(p.value, 10.0f);  // exactly the end value
    EXPECT_EQ(p.completeFrame, 50);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.updates, 50);
    EXPECT_EQ(p.kills, 1);  // auto-kill
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenCoreTest, TweenMadeDuringAFrameStartsCountingOnTheNextFrame) {
    Probe p;
    GameObject::Create("maker")->AddComponent<StartsTween>()->probe = &p;
    Frames(1);  // made in this frame's Update: not advanced yet
    EXPECT_EQ(p.starts, 0);
    EXPECT_EQ(p.value, 0.0f);
    // Fifty frames have now run, but the tween has seen 49 of them, so it is at 0.98 s and
    // finishes on frame 51.
    Frames(49);
    EXPECT_EQ(p.completes, 0);
    Frames(1);
    EXPECT_EQ(p.completeFrame, 51);
    EXPECT_EQ(p.value, 1.0f);
}

TEST_F(TweenCoreTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        // Exact equality is a real demand on some curves: the plain exponential formula gives
        // 2^-10 at zero, not 0.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST_F(TweenCoreTest, EasesHaveTheirShapes) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The expected values follow from the formulas. InOutCubic at 0.75 is in its second half: 1 -
    // (2 - 1.5)^3 / 2 = 0.9375. InBounce mirrors OutBounce: 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f);
    }
    // Back overshoots past the end, Elastic swings around it; without overshoot OutBack is OutCubic.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.3f, 0.0f), Easing::Evaluate(Ease::OutCubic, 0.3f), 1e-6f);
}

TEST_F(TweenCoreTest, DefaultEaseIsOutQuadAndConfigurableAndCustomCurvesApply) {
    EXPECT_EQ(Tween::defaultEase(), Ease::OutQuad);
    float a = 0, b = 0, c = 0;
    Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);  // T from the end value
    // Affects tweens made from here on. The tween of a already exists and keeps OutQuad, so
    // halfway a is 0.75 while b is 0.25.
    Tween::SetDefaultEase(Ease::InQuad);
    Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    Tween::To<float>([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    Frames(25);
    EXPECT_NEAR(a, 0.75f, 1e-3f);
    EXPECT_NEAR(b, 0.25f, 1e-3f);
    EXPECT_NEAR(c, 0.125f, 1e-3f);
}

TEST_F(TweenCoreTest, LoopsOfEachKind) {
    struct Case {
        LoopType type;
        int loops;
        float at074, end;  // value 0.74 s in (loop 1) and at the end
    };
    // With loops of 0.5 s, 0.74 s is 0.24 s into loop 1, or 0.48 of the way. Restart gives 4.8,
    // Yoyo runs backwards to 10 - 4.8 = 5.2, and Incremental adds the finished loop: 10 + 4.8 =
    // 14.8. An even number of Yoyo loops ends at the start value, an odd number at the end value.
    const Case cases[] = {
        {LoopType::Restart, 3, 4.8f, 10.0f},
        {LoopType::Yoyo, 2, 5.2f, 0.0f},
        {LoopType::Yoyo, 3, 5.2f, 10.0f},
        {LoopType::Incremental, 3, 14.8f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " x" + std::to_string(c.loops));
        // Puts the frame count back to zero, which the check of completeFrame depends on.
        Engine::Reset();
        Probe p;
        p.To(10.0f, 0.5f).SetLoops(c.loops, c.type);
        Frames(37);
        EXPECT_NEAR(p.value, c.at074, 1e-3f);
        Frames(c.loops * 25 - 37);
        EXPECT_EQ(p.completeFrame, c.loops * 25);
        // The last loop counts as a step too, in addition to the single completion.
        EXPECT_EQ(p.steps, c.loops);
        EXPECT_EQ(p.completes, 1);
        EXPECT_NEAR(p.value, c.end, 1e-4f);
    }
}

TEST_F(TweenCoreTest, EndlessLoopsNeverComplete) {
    Probe p;
    Tween t = p.To(1.0f, 0.5f).SetLoops(-1, LoopType::Restart);
    // Ten seconds of 0.5 s loops make 20 steps.
    Frames(500);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(p.steps, 20);
    EXPECT_EQ(p.completes, 0);
    t.Complete();  // refused for endless tweens
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenCoreTest, DelayComesBeforeTheFirstLoopOnly) {
    Probe p;
    p.To(1.0f, 0.5f).SetDelay(0.5f).SetLoops(2);
    Frames(24);
    EXPECT_EQ(p.starts, 0);
    EXPECT_EQ(p.updates, 0);
    // The delay runs out on frame 25: the tween starts with no time on it yet, so the value is
    // still 0.
    Frames(1);
    EXPECT_EQ(p.starts, 1);
    EXPECT_EQ(p.value, 0.0f);
    Frames(50);
    // 25 frames of delay plus two loops of 25. A delay repeated for each loop would give 100.
    EXPECT_EQ(p.completeFrame, 75);
}

TEST_F(TweenCoreTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    Probe scaled, unscaled;
    scaled.To(1.0f, 1.0f);
    // Passing true puts the tween on unscaled time, so it goes on while the time scale is zero.
    unscaled.To(1.0f, 1.0f).SetUpdate(true);
    Frames(10);
    Time::SetTimeScale(0.0f);
    Frames(40);
    EXPECT_NEAR(scaled.value, 0.2f, 1e-4f);
    // A frozen tween isn't updated with a zero step; its OnUpdate isn't called.
    EXPECT_EQ(scaled.updates, 10);
    EXPECT_EQ(unscaled.completeFrame, 50);
    Time::SetTimeScale(1.0f);
    Frames(40);
    // 10 frames before the freeze, 40 frozen and 40 after it.
    EXPECT_EQ(scaled.completeFrame, 90);
}

TEST_F(TweenCoreTest, KillWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "no complete");
        Engine::Reset();
        Probe p;
        Tween t = p.To(10.0f, 1.0f);
        Frames(25);
        // With true, the tween jumps to its end and calls OnComplete before it goes; with false,
        // the value stays at 5. OnKill is called once either way.
        t.Kill(complete);
        EXPECT_FALSE(t.IsActive());
        const float left = p.value;
        EXPECT_NEAR(left, complete ? 10.0f : 5.0f, 1e-4f);
        EXPECT_EQ(p.completes, complete ? 1 : 0);
        EXPECT_EQ(p.kills, 1);
        // The handle stays safe to use and does nothing.
        t.Kill(true);
        t.Restart();
        t.Play();
        // The added 100 makes a late completion stand out. The 60 frames that follow are longer
        // than the whole tween, so a revived one would have time to finish.
        t.SetEase(Ease::InBack).SetLoops(3).OnComplete([&] { p.completes += 100; });
        Frames(60);
        EXPECT_EQ(p.value, left);
        EXPECT_EQ(p.completes, complete ? 1 : 0);
        EXPECT_EQ(p.kills, 1);
    }
}

TEST_F(TweenCoreTest, EmptyHandleIsSafe) {
    Tween t;
    // Each setter hands back a handle even when there is no tween, so a chain needs no check in
    // the middle.
    t.SetEase(Ease::OutBack).SetLoops(2).OnComplete([] {}).Kill(true);
    t.Restart();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t);
    EXPECT_EQ(t.Elapsed(), 0.0f);
}

TEST_F(TweenCoreTest, KillByTargetAndById) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Probe pa1, pa2, pb;
    pa1.To(1.0f, 1.0f).SetTarget(a->transform());
    pa2.To(1.0f, 1.0f).SetTarget(a->transform()).SetId("fade");
    pb.To(1.0f, 1.0f).SetTarget(b->transform()).SetId("fade");
    Frames(5);
    EXPECT_TRUE(Tween::IsTweening(a->transform()));
    // Returns how many tweens were ended; true also completes them.
    EXPECT_EQ(Tween::Kill(a->transform(), true), 2);
    EXPECT_FALSE(Tween::IsTweening(a->transform()));
    EXPECT_EQ(pa1.value, 1.0f);
    EXPECT_EQ(pa2.completes, 1);
    // One and not two: pa2 had the same id but was already ended through its target. Without a
    // second argument the tween doesn't complete.
    EXPECT_EQ(Tween::KillById("fade"), 1);
    EXPECT_EQ(pb.kills, 1);
    EXPECT_EQ(pb.completes, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenCoreTest, DestroyedTargetEndsSilently) {
    GameObject* go = GameObject::Create("mover");
    Probe p;
    Tween t = p.To(1.0f, 1.0f).SetTarget(go->transform());
    Tween move = Tweens::Move(go->transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++p.completes; });
    Frames(10);
    Object::Destroy(go);
    Frames(1);  // the object dies at the end of this frame
    // Read after the frame in which the object dies, since the tween may still be updated during
    // that frame.
    const int updates = p.updates;
    Frames(60);
    EXPECT_EQ(p.updates, updates);
    EXPECT_EQ(p.completes, 0);
    // Losing the target differs from Kill: the tween goes away without calling OnKill.
    EXPECT_EQ(p.kills, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenCoreTest, CallbacksMayKillMakeTweensAndDestroyTheTarget) {
    // Kill inside OnUpdate: no further callbacks.
    Probe killed;
    Tween k = killed.To(1.0f, 1.0f);
    // Replaces the counter set in Probe::To, so the lambda counts for itself. If both ran, this
    // one would see 2, 4, 6 and never 3.
    k.OnUpdate([&] {
        if (++killed.updates == 3) k.Kill();
    });
    // Destroying the target inside OnUpdate: the tween ends silently.
    GameObject* go = GameObject::Create("doomed");
    Probe doomed;
    // DestroyImmediate removes the target while the tween's own callback is still running, so the
    // tween has to notice this when the callback returns.
    doomed.To(1.0f, 1.0f).SetTarget(go->transform()).OnUpdate([&] {
        if (++doomed.updates == 2) Object::DestroyImmediate(go);
    });
    // A tween made inside OnComplete plays from the next frame.
    Probe first, second;
    first.To(1.0f, 0.1f).OnComplete([&] { second.To(2.0f, 0.1f); });
    Frames(30);
    EXPECT_EQ(killed.updates, 3);
    EXPECT_EQ(killed.kills, 1);
    EXPECT_EQ(killed.completes, 0);
    EXPECT_EQ(doomed.updates, 2);
    EXPECT_EQ(doomed.completes, 0);
    EXPECT_EQ(doomed.kills, 0);
    EXPECT_EQ(second.starts, 1);
    // The first tween completes on frame 5; the second counts frames 6 to 10.
    EXPECT_EQ(second.completeFrame, 10);
    EXPECT_EQ(second.value, 2.0f);
}

TEST_F(TweenCoreTest, KeptTweenRestartsFromTheStart) {
    Probe p;
    Tween t = p.To(10.0f, 1.0f).SetAutoKill(false).SetDelay(0.2f);
    // 10 frames of delay plus 50 of movement.
    Frames(60);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(p.kills, 0);
    // Writes the start value at once and runs the delay again, so completion takes another full 60
    // frames.
    t.Restart();
    EXPECT_EQ(p.value, 0.0f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(59);
    EXPECT_EQ(p.completes, 1);
    Frames(1);
    EXPECT_EQ(p.completes, 2);
    // OnStart is called once per run, not once per tween.
    EXPECT_EQ(p.starts, 2);
    EXPECT_EQ(p.value, 10.0f);
}

TEST_F(TweenCoreTest, PausePlayGotoAndQueries) {
    Probe p;
    Tween t = p.To(10.0f, 1.0f).SetLoops(2);
    Frames(10);
    t.Pause();
    Frames(10);
    EXPECT_NEAR(p.value, 2.0f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(10);
    // 20 frames played, 0.4 s; the 10 paused frames don't count.
    EXPECT_NEAR(t.Elapsed(), 0.4f, 1e-4f);
    // 1.25 s is one finished loop plus 0.25 s, so the value is 2.5. Elapsed(false) and
    // Duration(false) speak of a single loop, the plain forms of the whole tween.
    t.Goto(1.25f);
    EXPECT_NEAR(p.value, 2.5f, 1e-4f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_NEAR(t.Elapsed(false), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
    EXPECT_FALSE(t.IsPlaying());  // Goto pauses unless told to play
    t.Goto(2.0f);                 // the end: completes and auto-kills
    EXPECT_EQ(p.completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenCoreTest, RelativeAndFrom) {
    float a = 3, b = 3, c = 3;
    // The end value is an offset from the start: 3 + 2 = 5.
    Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 2.0f, 1.0f).SetRelative();
    Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f).SetEase(Ease::Linear).From();
    // From turns the direction around, and true makes the given value an offset: c starts at 3 + 2
    // = 5 and returns to 3.
    Tween::To<float>([&] { return c; }, [&](float v) { c = v; }, 2.0f, 1.0f).From(true);
    EXPECT_EQ(b, 10.0f);  // From writes its start at once
    EXPECT_EQ(c, 5.0f);
    Frames(25);
    // Halfway from 10 back to 3: 10 - 3.5.
    EXPECT_NEAR(b, 6.5f, 1e-3f);
    Frames(25);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(b, 3.0f);
    EXPECT_EQ(c, 3.0f);
}

TEST_F(TweenCoreTest, ValueTypes) {
    int i = 0;
    Vector2 v2;
    Vector3 v3;
    Color col = Color::black();
    Quaternion q = Quaternion::identity();
    Tween::To<int>([&] { return i; }, [&](int v) { i = v; }, 10, 1.0f).SetEase(Ease::Linear);
    // This and the next two use the default ease, so just their end values are checked.
    Tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1.0f);
    Tween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(1, 2, 3), 1.0f);
    Tween::To<Color>([&] { return col; }, [&](Color v) { col = v; }, Color::white(), 1.0f);
    Tween::To<Quaternion>([&] { return q; }, [&](Quaternion v) { q = v; }, Quaternion::Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    Frames(24);
    EXPECT_EQ(i, 5);  // 4.8 rounds to 5
    // 0.48 of a 90 degree turn.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), 43.2f, 0.1f);
    Frames(26);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2, Vector2(2, 4));
    EXPECT_EQ(v3, Vector3(1, 2, 3));
    EXPECT_EQ(col, Color::white());
    EXPECT_EQ(q, Quaternion::Euler(0, 90, 0));
}

TEST_F(TweenCoreTest, WaitForCompletionResumesARoutine) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<AwaitsTween>();
    float v = 0;
    // Must be set before the routine starts, because Wait reads it to know what to wait for.
    waiter->tween = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
    waiter->StartCoroutine(waiter->Wait());
    Frames(25);  // completes in this frame's late tick, after routines ran
    EXPECT_FALSE(waiter->resumed);
    Frames(1);
    EXPECT_TRUE(waiter->resumed);
}

TEST_F(TweenCoreTest, BadInputIsLoggedAndDefaulted) {
    LogCapture log;
    float v = 0;
    // A negative duration is logged and treated as zero; the returned handle is still a working
    // tween.
    Tween t = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, -3.0f);
    EXPECT_TRUE(log.Contains("bad duration", LogLevel::Error));
    // A missing target still returns a handle that can be chained.
    Tweens::Move(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::Linear);
    EXPECT_TRUE(log.Contains("no target", LogLevel::Error));
    Frames(1);
    EXPECT_EQ(v, 1.0f);  // a tween of no duration ends at its first frame
}
