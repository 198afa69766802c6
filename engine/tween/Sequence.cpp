/*
 * Builds a timeline through a chainable handle. Each building call first resolves the handle to a
 * live SequenceState and quietly does nothing if there is none; the state then checks whether it
 * may still change, places the item and keeps the length and the last insert time up to date.
 * Append, Join and Insert differ only in the time they pass on, while Prepend first moves what is
 * already there.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// The sequence behind a handle while it is alive.
std::shared_ptr<detail::SequenceState> Live(const std::shared_ptr<detail::TweenState>& state) {
    auto seq = std::dynamic_pointer_cast<detail::SequenceState>(state);
    return seq && !seq->killed ? seq : nullptr;
}

// A NaN or infinite time would upset the sorted order and the length of the timeline, so such
// values, and negative ones, are logged and become 0.
double CheckedTime(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Format(LogLevel::Error, "Sequence: bad time ", seconds, " for ", what, "; using 0");
    return 0;
}

}  // namespace

Sequence Sequence::Create() {
    auto state = std::make_shared<detail::SequenceState>();
    state->autoKill = TweenManager::Get().defaults().autoKill;
    state->loopType = TweenManager::Get().defaults().loopType;
    // The handle returned below holds only a weak pointer and does not keep the state alive by
    // itself.
    TweenManager::Get().Add(state);
    return Sequence(state);
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto seq = Live(State())) seq->Insert(seq->duration, tween.State());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto seq = Live(State());
    auto t = tween.State();
    if (!seq || !t || !seq->CanChange("prepend a tween")) return *this;
    // Tests the same conditions as SequenceState::Insert, so that a refused tween does not move
    // the items already there.
    if (t->Endless() || !t->Active() || t->nested || t.get() == seq.get() || t->HasPlayed()) {
        seq->Insert(0, t);  // logs why it is refused (or plays an endless tween once)
        return *this;
    }
    // Room is made before the insert: with a delay of 0.5 and a full duration of 2, everything
    // moves by 2.5.
    seq->Shift(std::max(0.0f, t->delay) + t->FullDuration());
    seq->Insert(0, t);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto seq = Live(State())) seq->Insert(seq->lastInsert, tween.State());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto seq = Live(State())) seq->Insert(CheckedTime(time, "Insert"), tween.State());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto seq = Live(State()); seq && seq->CanChange("append an interval")) {
        // Taken before the length grows: after 2 seconds of tweens, an interval of 1 leaves this
        // at 2 and the length at 3, so a following Join starts together with the interval.
        seq->lastInsert = seq->duration;
        seq->Extend(CheckedTime(seconds, "AppendInterval"));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto seq = Live(State()); seq && seq->CanChange("prepend an interval"))
        seq->Shift(CheckedTime(seconds, "PrependInterval"));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto seq = Live(State())) seq->InsertCallback(seq->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (auto seq = Live(State())) seq->InsertCallback(0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (auto seq = Live(State()))
        seq->InsertCallback(CheckedTime(time, "InsertCallback"), std::move(callback));
    return *this;
}

}  // namespace engine
