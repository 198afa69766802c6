/*
 * Turns a time on the timeline into a loop and a time within it, has the subclass render that
 * point, then runs the callbacks. Position, loop count and completion are stored before rendering,
 * so callbacks that query the tween see where it now is. After each callback, Fire compares
 * `generation` with the value taken on entry, and the move ends early if the tween was killed or
 * moved meanwhile.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"

namespace engine::detail {

double TweenState::FullDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

float TweenState::EaseAt(float t) const {
    if (ease == Ease::Custom) {
        if (!customEase) return t;
        float v = t;
        World::Guard("custom ease", target.get(), [&] { v = customEase(t); });
        // A curve that returns NaN or infinity falls back to linear progress, which keeps such
        // values out of the target.
        return std::isfinite(v) ? v : t;
    }
    return Easing::Evaluate(ease, t, overshoot, period);
}

int TweenState::NetChanges() const {
    if (Endless()) return 0;
    switch (loopType) {
        case LoopType::Restart:
            return 1;
        case LoopType::Yoyo:
            // Three yoyo loops finish at the far end, a net change of 1; four finish back at the
            // start, 0.
            return loops % 2;
        case LoopType::Incremental:
            return loops;
    }
    return 1;
}

RenderResult TweenState::Fire(const std::function<void()>& fn, uint32_t expectedGeneration) {
    if (fn) World::Guard("tween callback", target.get(), fn);
    if (TargetGone()) return RenderResult::TargetLost;
    if (killed || generation != expectedGeneration) return RenderResult::Stop;
    return RenderResult::Continue;
}

RenderResult TweenState::GotoTime(double time, GotoMode mode, int increments) {
    auto keepAlive = shared_from_this();  // callbacks may drop every other owner
    if (killed) return RenderResult::Stop;
    if (TargetGone()) return RenderResult::TargetLost;
    const uint32_t gen = generation;
    if (!startupDone) {
        if (!Startup()) return RenderResult::TargetLost;
        startupDone = true;
    }
    // A jump leaves startFired unset, so OnStart still runs if the tween plays later.
    if (mode == GotoMode::Play && !startFired) {
        startFired = true;
        if (auto r = Fire(onStart, gen); r != RenderResult::Continue) return r;
    }

    const double full = FullDuration();
    time = std::max(0.0, std::min(time, full));
    const bool wasComplete = complete;
    const int before = completedLoops;
    const bool reachedEnd = !Endless() && Reached(time, full);
    int loop = 0;
    double inLoop = 0;
    if (reachedEnd) {
        time = full;
        completedLoops = loops;
        // The end belongs to the last loop: 3 loops of 2 s at 6 s render loop 2 at 2 s, not loop 3
        // at 0.
        loop = loops - 1;
        inLoop = duration;
    } else if (duration > 0) {
        // With 1 s loops, 2.5 s is loop 2 at 0.5 s. A time of 1.999995 counts as loop 2 already,
        // and the clamp below turns its slightly negative remainder into 0.
        completedLoops = static_cast<int>(std::floor((time + kTimeEpsilon) / duration));
        loop = completedLoops;
        inLoop = std::clamp(time - static_cast<double>(loop) * duration, 0.0, static_cast<double>(duration));
    } else {
        // Reached only by endless tweens without a positive duration; dividing by it would be
        // meaningless.
        completedLoops = 0;
    }
    position = time;
    complete = reachedEnd;

    if (auto r = RenderLoop(loop, inLoop, mode, increments); r != RenderResult::Continue) return r;
    if (mode == GotoMode::Silent) return RenderResult::Continue;
    if (auto r = Fire(onUpdate, gen); r != RenderResult::Continue) return r;
    // After 1500 loops in one move, only the last 1000 report. A move backwards reports none.
    for (int i = std::max(before, completedLoops - kMaxLoopsPerMove); i < completedLoops; ++i)
        if (auto r = Fire(onStepComplete, gen); r != RenderResult::Continue) return r;
    if (reachedEnd && !wasComplete)
        if (auto r = Fire(onComplete, gen); r != RenderResult::Continue) return r;
    return RenderResult::Continue;
}

void TweenState::Rewind(int increments) {
    position = 0;
    completedLoops = 0;
    complete = false;
    // Before Startup there are no start values to write back.
    if (startupDone && !TargetGone()) RewindValues(increments);
}

}  // namespace engine::detail
