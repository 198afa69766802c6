// Sequences: timeline placement (append, join, insert, intervals, callbacks), loops of every type,
// restarts of kept sequences, ownership of nested tweens, refusals and kills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
void Frames(int n) { Engine::RunFrames(n, kStep); }

// Holds v by reference, so the variable has to outlive the tween. The linear ease keeps v
// proportional to the time played, which the expected values rely on.
Tween Linear(float& v, float end, float duration) {
    return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear);
}

class TweenSequenceTest : public EngineTest {
protected:
    std::vector<std::string> mEvents;
    // Makes a callback that notes the name and the frame it ran in, so one list shows both order
    // and timing. The name is captured by value because the callback outlives this call.
    std::function<void()> Record(std::string name) {
        return [this, name] { mEvents.push_back(name + "@" + std::to_string(Time::frameCount())); };
    }
};

}  // namespace

TEST_F(TweenSequenceTest, PlacesTweensIntervalsAndCallbacksAtExactTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = Sequence::Create();
    // Before the last shift a and b run from 0 to 0.5, the callback and c come at 1.0, d runs from
    // 0.2 to 0.4, and the inserted callback sits at 0.3. With 0.1 put in front, the callback comes
    // at 1.1 s, frame 55, and the end at 1.6 s, frame 80.
    s.Append(Linear(a, 1, 0.5f).OnComplete(Record("a done")))
        .Join(Linear(b, 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Record("callback"))
        .Append(Linear(c, 1, 0.5f).OnStart(Record("c start")))
        .Insert(0.2f, Linear(d, 1, 0.2f))
        .InsertCallback(0.3f, Record("inserted"))
        .PrependInterval(0.1f)  // everything 0.1 s later
        .OnComplete(Record("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.6f);

    Frames(5);
    EXPECT_EQ(a, 0.0f);
    Frames(10);  // 0.3 s
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    EXPECT_NEAR(b, 0.4f, 1e-4f);
    EXPECT_EQ(d, 0.0f);
    Frames(5);  // 0.4 s
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    Frames(10);  // 0.6 s
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(c, 0.0f);
    Frames(50);  // 1.6 s
    EXPECT_EQ(c, 1.0f);
    // The callback and the start of c fall on the same frame and run in the order they were
    // appended.
    EXPECT_EQ(mEvents,
              (std::vector<std::string>{"inserted@20", "a done@30", "callback@55", "c start@55", "done@80"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, LoopsOfEachKindOnTheWholeSequence) {
    struct Case {
        LoopType type;
        int loops;
        float end;
        int callbacks;  // a callback at the end of the timeline
    };
    // With Yoyo the callback stands at the turning point: two loops go there and back, which
    // counts once; a third loop ends there and counts again. Incremental carries the gain of each
    // loop on, so three loops end at 3.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.0f, 3},
        {LoopType::Yoyo, 2, 0.0f, 1},  // the turning point is passed once
        {LoopType::Yoyo, 3, 1.0f, 2},
        {LoopType::Incremental, 3, 3.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " x" + std::to_string(c.loops));
        // Starts the frame count from zero again, as doneFrame is compared with loops * 25.
        Engine::Reset();
        float x = 0;
        int callbacks = 0, steps = 0;
        int64_t doneFrame = -1;
        Sequence s = Sequence::Create();
        s.Append(Linear(x, 1, 0.5f))
            .AppendCallback([&] { ++callbacks; })
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { doneFrame = Time::frameCount(); });
        Frames(c.loops * 25);
        EXPECT_NEAR(x, c.end, 1e-4f);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(doneFrame, c.loops * 25);
    }
}

TEST_F(TweenSequenceTest, NestedSequencesLoopInsideLoops) {
    float a = 0, b = 0;
    int inner = 0;
    Sequence innerSequence = Sequence::Create();
    innerSequence.Append(Linear(b, 1, 0.25f)).AppendCallback([&] { ++inner; }).SetLoops(2, LoopType::Yoyo);
    Sequence outer = Sequence::Create();
    // The inner sequence lasts 2 * 0.25 = 0.5 s with its loops, and the outer one appends that
    // whole length: 0.5 + 0.5 = 1 s a loop, which is what Duration(false) gives.
    outer.Append(Linear(a, 1, 0.5f)).Append(innerSequence).SetLoops(2, LoopType::Restart);
    EXPECT_FLOAT_EQ(outer.Duration(false), 1.0f);
    Frames(37);  // 0.74 s: the inner sequence 0.24 s into its first loop
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.96f, 1e-4f);
    Frames(13);  // the end of the outer loop: the inner yoyo is back at its start
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    EXPECT_EQ(inner, 1);
    Frames(1);  // the second outer loop starts over
    EXPECT_NEAR(a, 0.04f, 1e-4f);
    Frames(49);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    EXPECT_EQ(inner, 2);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenSequenceTest, KeptSequenceRestartsWithItsDelays) {
    float x = 0;
    int completes = 0;
    Sequence s = Sequence::Create();
    // Without SetAutoKill(false) the sequence would be over at its end, and Restart would have
    // nothing to play.
    s.Append(Linear(x, 1, 0.5f).SetDelay(0.2f)).SetDelay(0.5f).SetAutoKill(false).OnComplete([&] {
        ++completes;
    });
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        Frames(35);  // 0.5 s delay, then the nested tween's 0.2 s
        EXPECT_EQ(x, 0.0f);
        Frames(24);
        EXPECT_NEAR(x, 0.96f, 1e-4f);
        EXPECT_EQ(completes, run - 1);
        Frames(1);
        EXPECT_EQ(x, 1.0f);
        EXPECT_EQ(completes, run);
        EXPECT_TRUE(s.IsActive());
        EXPECT_TRUE(s.IsComplete());
        // Rewinds x and starts both delays again, so the second run meets the same frame counts as
        // the first.
        s.Restart();
        EXPECT_EQ(x, 0.0f);  // rewound at once
    }
}

TEST_F(TweenSequenceTest, NestedTweensBelongToTheSequence) {
    float x = 0;
    Tween t = Linear(x, 1, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(t);
    s.Pause();
    Frames(20);
    EXPECT_EQ(x, 0.0f);  // no longer plays by itself
    {
        LogCapture log;
        // A nested tween cannot be killed on its own: the call only warns, and the tween still
        // plays when the sequence goes on.
        t.Kill();
        EXPECT_TRUE(log.Contains("nested", LogLevel::Warning));
    }
    EXPECT_TRUE(t.IsActive());
    s.Play();
    Frames(50);
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(t.IsActive());  // killed with its sequence
}

TEST_F(TweenSequenceTest, ChangesAfterTheStartAndBadTweensAreRefused) {
    float x = 0, y = 0;
    Sequence other = Sequence::Create();
    Tween taken = Linear(y, 1, 0.5f);
    other.Append(taken);
    Tween dead = Linear(y, 1, 0.5f);
    dead.Kill();

    LogCapture log;
    Sequence s = Sequence::Create();
    // Each refusal logs an error and leaves s usable, so the chain goes on, and the tween appended
    // further down is the only one it holds.
    s.Append(taken).Append(dead);
    EXPECT_TRUE(log.Contains("already in a sequence", LogLevel::Error));
    EXPECT_TRUE(log.Contains("killed", LogLevel::Error));
    s.Append(Linear(x, 1, 0.5f));
    // One frame is enough to start the sequence and close it to changes; the duration of 0.5 shows
    // that the later interval was not added.
    Frames(1);
    s.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains("already started", LogLevel::Error));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

TEST_F(TweenSequenceTest, DestroyedNestedTargetEndsTheSequenceSilently) {
    GameObject* go = GameObject::Create("mover");
    int callbacks = 0, completes = 0, kills = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::Move(go->transform(), {1, 0, 0}, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .OnComplete([&] { ++completes; })
        .OnKill([&] { ++kills; });
    Frames(10);
    // The move is 0.2 s in, so the callbacks are all still to come. Losing the target drops them,
    // OnKill included.
    Object::DestroyImmediate(go);
    Frames(40);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, KillsFromCallbacksAndKillWithCompletion) {
    // A sequence killed by its own first callback runs nothing after it.
    int after = 0, kills = 0;
    Sequence first = Sequence::Create();
    // The callback stands at time 0 and runs as soon as the sequence plays. It kills the sequence
    // from inside its own update, and OnKill still runs once.
    first.AppendCallback([&] { first.Kill(); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { ++after; })
        .OnKill([&] { ++kills; });
    // Kill(true) puts every nested tween at its end without the callbacks on the way.
    float a = 0, b = 0;
    int middle = 0, completes = 0;
    Sequence second = Sequence::Create();
    second.Append(Linear(a, 1, 0.5f)).AppendCallback([&] { ++middle; }).Append(Linear(b, 2, 0.5f));
    second.OnComplete([&] { ++completes; });
    Frames(10);
    second.Kill(true);
    Frames(40);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(middle, 0);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenSequenceTest, JoinPrependAndEase) {
    float a = 0, b = 0, c = 0;
    Sequence s = Sequence::Create();
    // Prepend puts c at 0 and moves a and b to 0.5. The ease bends the time of the whole sequence,
    // on top of the linear tweens in it.
    s.Append(Linear(a, 1, 1.0f)).Join(Linear(b, 1, 0.5f)).Prepend(Linear(c, 1, 0.5f)).SetEase(Ease::InQuad);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Frames(45);  // 0.9 s of 1.5: sequence time 1.5 * 0.6^2 = 0.54, so c is done, a and b just begun
    EXPECT_EQ(c, 1.0f);
    EXPECT_NEAR(a, 0.04f, 1e-3f);
    EXPECT_NEAR(b, 0.08f, 1e-3f);
    Frames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenSequenceTest, DelayedCallRunsOnceAndCanIgnoreTheTimeScale) {
    int scaled = 0, unscaled = 0;
    int64_t unscaledFrame = -1;
    Tween::DelayedCall(0.5f, [&] { ++scaled; });
    Tween::DelayedCall(
        0.5f,
        [&] {
            ++unscaled;
            unscaledFrame = Time::frameCount();
        },
        true);
    // Stops scaled time but not the frames, so the unscaled call still comes at 0.5 / 0.02 = frame
    // 25, and the scaled one begins to count only when the scale is back.
    Time::SetTimeScale(0.0f);
    Frames(40);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(unscaledFrame, 25);
    Time::SetTimeScale(1.0f);
    Frames(40);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}
