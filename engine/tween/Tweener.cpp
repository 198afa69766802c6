/*
 * Feeds a driver with progress: each render turns the time within a loop into an eased fraction
 * and a count of increments, which the driver applies. The target is checked again after driver
 * calls, since they may destroy it.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/World.h"

namespace engine::detail {

bool Tweener::Startup() {
    if (TargetGone()) return false;
    if (mDriver) World::Guard("tween start", target.get(), [&] { mDriver->Startup(relative); });
    return !TargetGone();
}

RenderResult Tweener::RenderLoop(int loop, double inLoop, GotoMode /*mode*/, int increments) {
    if (TargetGone()) return RenderResult::TargetLost;
    if (!mDriver) return RenderResult::Continue;
    // Odd loops of a yoyo play backwards: the same curve, run from its end to its start.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // A zero duration counts as complete, which avoids dividing by zero.
    float linear = duration > 0 ? static_cast<float>(inLoop / duration) : 1.0f;
    if (backwards) linear = 1.0f - linear;
    const float eased = EaseAt(linear);
    // Incremental loop 2 with increments 1 passes 3.
    const int added = increments + (loopType == LoopType::Incremental ? loop : 0);
    World::Guard("tween update", target.get(), [&] { mDriver->Apply(eased, added); });
    return TargetGone() ? RenderResult::TargetLost : RenderResult::Continue;
}

void Tweener::RewindValues(int increments) {
    if (mDriver)
        World::Guard("tween rewind", target.get(), [&] { mDriver->Apply(EaseAt(0.0f), increments); });
}

}  // namespace engine::detail
