/*
 * Keeps items sorted by start time and turns a position of the sequence into positions of its
 * nested tweens. RenderLoop walks from the last rendered loop to the requested one: EnterLoop
 * prepares a loop, and PassTo moves through it from mPassTime to a new time, firing callbacks and
 * driving tweens with GotoTime. Building must be finished before the first play, because PassTo
 * relies on mItems staying unchanged. RewindValues clears the pass position, so the next render
 * enters its loop afresh.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::detail {

bool SequenceState::CanChange(const char* what) const {
    const char* why = killed        ? "it is killed"
                      : nested      ? "it is nested in another sequence"
                      : HasPlayed() ? "it has already started"
                                    : nullptr;
    if (!why) return true;
    Log::Format(LogLevel::Error, "Sequence: cannot ", what, ": ", why);
    return false;
}

void SequenceState::Add(Item item) {
    // Items with equal starts stay in insertion order, since upper_bound finds the place after
    // them.
    auto at = std::upper_bound(mItems.begin(), mItems.end(), item.start,
                               [](double start, const Item& other) { return start < other.start; });
    // The length only grows here: a callback at 5 stretches a 2 second sequence to 5, while an
    // item that ends earlier leaves the length alone.
    duration = static_cast<float>(std::max(static_cast<double>(duration), item.end));
    mItems.insert(at, std::move(item));
}

bool SequenceState::Insert(double at, const std::shared_ptr<TweenState>& tween) {
    if (!CanChange("add a tween")) return false;
    // Holding itself would be an ownership cycle. Longer cycles cannot form either, because a
    // nested sequence refuses new items.
    const char* why = !tween                ? "the tween is empty"
                      : tween.get() == this ? "a sequence cannot hold itself"
                      : !tween->Active()    ? "the tween is killed"
                      : tween->nested       ? "the tween is already in a sequence"
                      : tween->HasPlayed()  ? "the tween has already started"
                                            : nullptr;
    if (why) {
        Log::Format(LogLevel::Error, "Sequence: cannot add a tween: ", why);
        return false;
    }
    if (tween->Endless()) {
        Log::Warning("Sequence: a nested tween cannot loop endlessly; it plays once");
        // Must be set before FullDuration() is read below, so that the item's end is measured for
        // a single play.
        tween->loops = 1;
    }
    at = std::max(0.0, at);
    tween->nested = true;
    Item item;
    item.start = at;
    // Inserted at 2 with a delay of 0.5 and a full duration of 1, a tween has start 2, begin 2.5
    // and end 3.5. A later Join uses the start, not the begin.
    item.begin = at + std::max(0.0f, tween->delay);
    item.end = item.begin + tween->FullDuration();
    item.tween = tween;
    Add(std::move(item));
    lastInsert = at;
    return true;
}

bool SequenceState::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("add a callback")) return false;
    at = std::max(0.0, at);
    Item item;
    item.start = item.begin = item.end = at;
    item.callback = std::move(callback);
    // PassTo takes an item without a callback for a tween and would use its null pointer, so an
    // empty function becomes one that does nothing.
    if (!item.callback) item.callback = [] {};
    Add(std::move(item));
    lastInsert = at;
    return true;
}

void SequenceState::Shift(double seconds) {
    if (seconds <= 0) return;
    for (Item& item : mItems) {
        item.start += seconds;
        item.begin += seconds;
        item.end += seconds;
    }
    lastInsert += seconds;
    // Extended rather than recomputed from the items, so that an interval at the end of the
    // timeline is kept.
    Extend(seconds);
}

void SequenceState::MarkKilled() {
    TweenState::MarkKilled();
    // The call is virtual, so it also reaches the tweens inside nested sequences.
    for (Item& item : mItems)
        if (item.tween) item.tween->MarkKilled();
}

void SequenceState::ResetStart() {
    TweenState::ResetStart();
    for (Item& item : mItems)
        if (item.tween) item.tween->ResetStart();
}

double SequenceState::LocalTime(int loop, double inLoop) const {
    if (duration <= 0) return 0;
    // With a duration of 2, a point 0.5 into a backward loop is sequence time 1.5. The ease is
    // applied after the direction.
    double t = Backwards(loop) ? duration - inLoop : inLoop;
    if (ease == Ease::Linear) return t;
    float eased = EaseAt(static_cast<float>(t / duration));
    // An ease may overshoot, but the timeline has nothing before 0 or after its duration.
    return std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration;
}

void SequenceState::RewindValues(int increments) {
    // Last first, so that where two tweens drive the same value the earlier one's start wins.
    for (auto it = mItems.rbegin(); it != mItems.rend(); ++it)
        if (it->tween) it->tween->Rewind(increments * it->tween->NetChanges());
    mPassLoop = -1;
    mPassTime = -1;
}

RenderResult SequenceState::EnterLoop(int loop, bool fresh, int increments) {
    mPassLoop = loop;
    // A yoyo turns around where it is: what ran at the turning point does not run again.
    if (!fresh && loopType == LoopType::Yoyo) return RenderResult::Continue;
    // In loop 2 of an Incremental sequence with `increments` 0 the base is 2, and a nested tween
    // whose NetChanges() is 3 is rewound with 6.
    const int base = BaseIncrements(loop, increments);
    for (auto it = mItems.rbegin(); it != mItems.rend(); ++it)
        if (it->tween) it->tween->Rewind(base * it->tween->NetChanges());
    // Just outside the timeline, so that what sits at its first instant runs too.
    mPassTime = Backwards(loop) ? static_cast<double>(duration) + 1.0 : -1.0;
    return TargetGone() ? RenderResult::TargetLost : RenderResult::Continue;
}

RenderResult SequenceState::RenderLoop(int loop, double inLoop, GotoMode mode, int increments) {
    if (mPassLoop < 0 || loop < mPassLoop || loop - mPassLoop > kMaxLoopsPerMove) {
        // Playing runs every loop from the first; a jump (or a stall over very many loops) lands in its
        // loop directly.
        const int first = mode == GotoMode::Play && loop <= kMaxLoopsPerMove && mPassLoop < 0 ? 0 : loop;
        if (auto r = EnterLoop(first, true, increments); r != RenderResult::Continue) return r;
    }
    // Going from 1.5 in loop 0 to 0.5 in loop 2 of a 2 second sequence without yoyo: pass to 2,
    // enter loop 1, pass to 2, enter loop 2; the last line then passes to 0.5.
    while (mPassLoop < loop) {
        if (auto r = PassTo(Backwards(mPassLoop) ? 0.0 : duration, mode, increments);
            r != RenderResult::Continue)
            return r;
        if (auto r = EnterLoop(mPassLoop + 1, false, increments); r != RenderResult::Continue) return r;
    }
    return PassTo(LocalTime(loop, inLoop), mode, increments);
}

RenderResult SequenceState::PassTo(double to, GotoMode mode, int increments) {
    // Callbacks may kill the sequence or change its generation. after() then ends the pass at
    // once, and mPassTime stays as the callback left it.
    const uint32_t gen = generation;
    const int base = BaseIncrements(mPassLoop, increments);
    const GotoMode childMode = mode == GotoMode::Play ? GotoMode::Play : GotoMode::Silent;
    const double from = mPassTime;
    auto after = [&](RenderResult r) {
        if (r == RenderResult::TargetLost || TargetGone()) return RenderResult::TargetLost;
        if (killed || generation != gen) return RenderResult::Stop;
        return RenderResult::Continue;
    };
    // The items cannot change once the sequence plays, so indexes stay valid through callbacks.
    if (to >= from) {
        for (size_t i = 0; i < mItems.size(); ++i) {
            const Item& item = mItems[i];
            if (item.callback) {
                // Runs a callback that lies after `from` and up to `to`, so one sitting exactly at
                // `from` does not run twice.
                if (mode == GotoMode::Play && !Reached(from, item.start) && Reached(to, item.start))
                    if (auto r = after(Fire(item.callback, gen)); r != RenderResult::Continue) return r;
                continue;
            }
            if (!Reached(to, item.begin) || Reached(from, item.end)) continue;
            // Moving from 0.5 to 3, a tween spanning 1 to 2 gets its full duration of 1 rather
            // than 2, so a long step still leaves it at its end.
            const double childTime =
                Reached(to, item.end) ? item.tween->FullDuration() : std::max(0.0, to - item.begin);
            auto r = item.tween->GotoTime(childTime, childMode, base * item.tween->NetChanges());
            if (r = after(r); r != RenderResult::Continue) return r;
        }
    } else {
        // Later items are undone first, so that the earlier of two tweens on the same value has
        // the last word.
        for (size_t i = mItems.size(); i-- > 0;) {
            const Item& item = mItems[i];
            if (item.callback) {
                // At a yoyo's turning point `from` equals the start of a callback placed there; it
                // has already run and is skipped.
                if (mode == GotoMode::Play && from - kTimeEpsilon > item.start &&
                    to - kTimeEpsilon <= item.start)
                    if (auto r = after(Fire(item.callback, gen)); r != RenderResult::Continue) return r;
                continue;
            }
            if (to - kTimeEpsilon > item.end || from - kTimeEpsilon <= item.begin) continue;
            // Going from 4 back to 2, a tween spanning 1 to 3 is put at 1; going back to 0.5 puts
            // it at 0.
            const double childTime =
                to - kTimeEpsilon <= item.begin ? 0.0 : std::min(to - item.begin, item.tween->FullDuration());
            auto r = item.tween->GotoTime(childTime, childMode, base * item.tween->NetChanges());
            if (r = after(r); r != RenderResult::Continue) return r;
        }
    }
    mPassTime = to;
    return RenderResult::Continue;
}

}  // namespace engine::detail
