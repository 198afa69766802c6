/*
 * Drives coroutines by resuming them and reading the wait each one left in its promise.
 * RunUntilWait carries a routine on to its next wait; Step, called again later, first checks
 * whether that wait is over. A routine that awaits another holds the child's handle, so both
 * functions recurse down the chain and only the innermost routine moves. The functions at the end
 * build the waits from the clock at the moment they are called.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // The exception ends here, so the coroutine goes on to its final suspend and counts as done; a
    // parent awaiting it continues as after a normal end.
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown error");
    }
}

Routine::promise_type::~promise_type() {
    // Destroying a waiting routine destroys its child, whose promise does the same, so a nested
    // chain goes at once. A finished child must therefore be cleared from the wait after its
    // destroy().
    if (wait.child) wait.child.destroy();
}

void Routine::RunUntilWait(Handle h) {
    for (;;) {
        h.resume();
        if (h.done()) return;
        RoutineWait& w = h.promise().wait;
        if (w.kind != RoutineWait::Kind::Child) return;
        Handle child = Handle::from_address(w.child.address());
        RunUntilWait(child);
        if (!child.done()) return;
        child.destroy();
        w = {};
    }
}

// Clock comparisons allow for float steps that sum to a hair under the target (5 x 0.02f < 0.1f).
constexpr double kClockSlack = 1e-5;

static bool WaitOver(const RoutineWait& w) {
    switch (w.kind) {
        case RoutineWait::Kind::None: return true;
        // A wait made in frame 10 is over from frame 11 on.
        case RoutineWait::Kind::Frame: return Time::frameCount() > w.frame;
        case RoutineWait::Kind::Seconds: return Time::frameCount() > w.frame && Time::timeAsDouble() + kClockSlack >= w.until;
        case RoutineWait::Kind::Realtime:
            return Time::frameCount() > w.frame && Time::unscaledTimeAsDouble() + kClockSlack >= w.until;
        case RoutineWait::Kind::Until: return !w.condition || w.condition();
        case RoutineWait::Kind::While: return !w.condition || !w.condition();
        case RoutineWait::Kind::Child: return false;
    }
    return true;
}

bool Routine::Step(Handle h) {
    if (h.done()) return true;
    RoutineWait& w = h.promise().wait;
    if (w.kind == RoutineWait::Kind::Child) {
        Handle child = Handle::from_address(w.child.address());
        if (!Step(child)) return false;
        child.destroy();
        w = {};
        // The parent continues in the same step in which its child ended, without losing a frame.
        RunUntilWait(h);
        return h.done();
    }
    if (!WaitOver(w)) return false;
    RunUntilWait(h);
    return h.done();
}

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind, double until = 0, std::function<bool()> condition = {}) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    w.frame = Time::frameCount();
    w.condition = std::move(condition);
    return detail::WaitAwaiter{std::move(w)};
}
}  // namespace

detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::Frame); }
detail::WaitAwaiter WaitForSeconds(float seconds) {
    return Make(RoutineWait::Kind::Seconds, Time::timeAsDouble() + static_cast<double>(seconds));
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return Make(RoutineWait::Kind::Realtime, Time::unscaledTimeAsDouble() + static_cast<double>(seconds));
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return Make(RoutineWait::Kind::Until, 0, std::move(condition));
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return Make(RoutineWait::Kind::While, 0, std::move(condition));
}

}  // namespace engine
