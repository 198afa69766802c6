/*
 * Implements the handle side of tweens: settings write into the shared state, most control calls
 * go on to the TweenManager, and queries read the state. Handles are weak, so the pointer is
 * locked before use; settings and control ignore an empty or killed handle, and the number and
 * flag queries give 0 or false for an empty one. Loop, delay and control calls are refused with a
 * warning on nested tweens. New tweens copy the manager's defaults when they are made, so later
 * changes of the defaults do not reach them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace {

// The state behind a handle when it may still be changed; null for empty and killed handles.
std::shared_ptr<detail::TweenState> Live(const std::weak_ptr<detail::TweenState>& weak) {
    auto state = weak.lock();
    return state && !state->killed ? state : nullptr;
}

// The state when the handle may control it: top-level tweens only.
std::shared_ptr<detail::TweenState> Controllable(const std::weak_ptr<detail::TweenState>& weak,
                                                 const char* what) {
    // A sequence fixes the begin and end of a nested tween when it is inserted and drives it from
    // its own clock, so a change of loops, delay or position through the handle would no longer
    // fit the timeline.
    auto state = Live(weak);
    if (state && state->nested) {
        Log::Format(LogLevel::Warning, "Tween: ", what, " ignored on a tween nested in a sequence");
        return nullptr;
    }
    return state;
}

}  // namespace

// ---- settings ----

template <typename Self>
Self& TweenApi<Self>::SetEase(Ease ease) {
    if (auto s = Live(mState)) {
        s->ease = ease == Ease::Unset ? TweenManager::Get().defaults().ease : ease;
        // Reset so that the parameters of an earlier ease do not carry over to the new one.
        s->overshoot = Easing::kDefaultOvershoot;
        s->period = 0;
    }
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
    // Must come first, because it resets the overshoot written below.
    SetEase(ease);
    if (auto s = Live(mState)) s->overshoot = overshootOrAmplitude;
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetEase(Ease ease, float amplitude, float period) {
    // Resets both parameters, so they are written after it.
    SetEase(ease);
    if (auto s = Live(mState)) {
        s->overshoot = amplitude;
        s->period = period;
    }
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetEase(EaseFunction curve) {
    if (auto s = Live(mState)) {
        // Decided before the move below, which may leave `curve` empty. Passing an empty curve
        // selects the default ease.
        s->ease = curve ? Ease::Custom : TweenManager::Get().defaults().ease;
        s->customEase = std::move(curve);
    }
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetLoops(int loops) {
    // Also sets the loop type to the current default, even if an earlier call chose another.
    return SetLoops(loops, TweenManager::Get().defaults().loopType);
}

template <typename Self>
Self& TweenApi<Self>::SetLoops(int loops, LoopType type) {
    if (auto s = Controllable(mState, "SetLoops")) {
        // A sequence is exempt because its duration is 0 until items are added.
        if (loops < 0 && s->duration <= 0 && !s->IsSequence()) {
            Log::Warning("Tween: a tween without duration cannot loop endlessly; it plays once");
            loops = 1;
        }
        // So -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetDelay(float seconds) {
    if (auto s = Controllable(mState, "SetDelay"))
        s->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetUpdate(bool unscaledTime) {
    if (auto s = Live(mState)) s->unscaled = unscaledTime;
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetRelative(bool relative) {
    if (auto s = Live(mState)) {
        if (s->startupDone) Log::Warning("Tween: SetRelative after the tween started has no effect");
        s->relative = relative;
    }
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetAutoKill(bool autoKill) {
    if (auto s = Live(mState)) s->autoKill = autoKill;
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetTarget(const Object* target) {
    if (auto s = Live(mState)) {
        s->target = Ref<Object>(const_cast<Object*>(target));
        // Tells a tween that never had a target from one whose target was destroyed; the Ref alone
        // gives null for both.
        s->hasTarget = target != nullptr;
    }
    return self();
}

template <typename Self>
Self& TweenApi<Self>::SetId(std::string id) {
    if (auto s = Live(mState)) s->id = std::move(id);
    return self();
}

template <typename Self>
Self& TweenApi<Self>::From(bool relative) {
    auto s = Live(mState);
    if (!s) return self();
    auto* tweener = dynamic_cast<detail::Tweener*>(s.get());
    const char* why = !tweener || !tweener->driver()     ? "only a single tween can run from its end value"
                      : s->HasPlayed() || s->startupDone ? "the tween has already started"
                      : s->TargetGone()                  ? "its target is gone"
                                                         : nullptr;
    // Asked only once the other checks have passed, which also ensures that a driver exists. An
    // earlier SetRelative(true) counts here, so it has to come before From.
    if (!why && !tweener->driver()->MakeFrom(relative || s->relative)) why = "this kind of tween has no From";
    if (why) {
        Log::Format(LogLevel::Error, "Tween: From refused: ", why);
        return self();
    }
    // Makes a second From refuse and a later SetRelative warn.
    s->startupDone = true;
    return self();
}

// Each of these setters replaces the function set before, and an empty function clears it.
#define ENGINE_TWEEN_CALLBACK(Name, field)                   \
    template <typename Self>                                 \
    Self& TweenApi<Self>::Name(std::function<void()> fn) {   \
        if (auto s = Live(mState)) s->field = std::move(fn); \
        return self();                                       \
    }
ENGINE_TWEEN_CALLBACK(OnStart, onStart)
ENGINE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ENGINE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ENGINE_TWEEN_CALLBACK(OnComplete, onComplete)
ENGINE_TWEEN_CALLBACK(OnKill, onKill)
#undef ENGINE_TWEEN_CALLBACK

// ---- control ----

template <typename Self>
void TweenApi<Self>::Play() const {
    // A complete tween is left alone, so Play does not run it a second time.
    if (auto s = Controllable(mState, "Play"); s && !s->complete) s->playing = true;
}

template <typename Self>
void TweenApi<Self>::Pause() const {
    if (auto s = Controllable(mState, "Pause")) s->playing = false;
}

template <typename Self>
void TweenApi<Self>::Restart(bool includeDelay) const {
    if (auto s = Controllable(mState, "Restart")) TweenManager::Get().Restart(*s, includeDelay);
}

template <typename Self>
void TweenApi<Self>::Complete(bool withCallbacks) const {
    if (auto s = Controllable(mState, "Complete")) TweenManager::Get().Complete(*s, withCallbacks);
}

template <typename Self>
void TweenApi<Self>::Goto(float time, bool andPlay) const {
    // NaN and infinite times become 0.
    if (auto s = Controllable(mState, "Goto"))
        TweenManager::Get().Goto(*s, std::isfinite(time) ? time : 0.0, andPlay);
}

template <typename Self>
void TweenApi<Self>::Kill(bool complete) const {
    if (auto s = Controllable(mState, "Kill")) TweenManager::Get().Kill(*s, complete);
}

// ---- queries ----

template <typename Self>
bool TweenApi<Self>::IsActive() const {
    auto s = mState.lock();
    return s && s->Active();
}

template <typename Self>
bool TweenApi<Self>::IsPlaying() const {
    auto s = mState.lock();
    if (!s || !s->Active() || s->complete) return false;
    // A nested tween follows its sequence's clock, so its own playing flag is not consulted; it
    // counts as playing once it has played and until it is complete.
    return s->nested ? s->HasPlayed() : s->playing;
}

template <typename Self>
bool TweenApi<Self>::IsComplete() const {
    auto s = mState.lock();
    // A killed tween reports false even if it had completed before.
    return s && !s->killed && s->complete;
}

template <typename Self>
float TweenApi<Self>::Elapsed(bool includeLoops) const {
    auto s = mState.lock();
    if (!s || s->killed) return 0;
    if (includeLoops) return static_cast<float>(s->position);
    // At the end of 3 loops of 2 seconds the subtraction below would be 6 - 6 = 0, so a complete
    // tween reports its full loop length instead.
    if (s->complete) return s->duration;
    // With a duration of 2, position 5 and 2 completed loops this gives 1. The max keeps a
    // rounding error from showing as a negative time.
    return static_cast<float>(
        std::max(0.0, s->position - static_cast<double>(s->completedLoops) * s->duration));
}

template <typename Self>
float TweenApi<Self>::Duration(bool includeLoops) const {
    auto s = mState.lock();
    // Unlike Elapsed, this still answers for a killed tween while its state exists.
    if (!s) return 0;
    return includeLoops ? static_cast<float>(s->FullDuration()) : s->duration;
}

template <typename Self>
int TweenApi<Self>::CompletedLoops() const {
    auto s = mState.lock();
    return s ? s->completedLoops : 0;
}

template <typename Self>
detail::WaitAwaiter TweenApi<Self>::WaitForCompletion() const {
    // Captures the weak pointer, so waiting does not keep the tween alive. The wait also ends when
    // the tween is killed or its state is gone, and an empty handle does not wait for anything; a
    // caller that must know how it ended has to ask IsComplete().
    return WaitUntil([weak = mState] {
        auto s = weak.lock();
        return !s || !s->Active() || s->complete;
    });
}

// The member templates are defined in this source file, so other files can link only against the
// handle types instantiated here. A new handle type needs its own line.
template class TweenApi<Tween>;
template class TweenApi<Sequence>;

// ---- Tween ----

Tween Tween::Make(std::unique_ptr<detail::TweenDriver> driver, float duration, const Object* target) {
    auto state = std::make_shared<detail::Tweener>(std::move(driver));
    const auto& defaults = TweenManager::Get().defaults();
    // A bad length is replaced before it is stored, so it cannot spread into the position and loop
    // arithmetic or into the item times of a sequence.
    if (!std::isfinite(duration) || duration < 0) {
        Log::Format(LogLevel::Error, "Tween: bad duration ", duration, "; using 0");
        duration = 0;
    }
    state->duration = duration;
    state->ease = defaults.ease;
    state->autoKill = defaults.autoKill;
    state->loopType = defaults.loopType;
    if (target) {
        state->target = Ref<Object>(const_cast<Object*>(target));
        state->hasTarget = true;
    }
    TweenManager::Get().Add(state);
    return Tween(state);
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // Getter and setter share this one value, which lives as long as either of them. It starts at
    // `from`, and each step stores the new value before passing it to `onValue`, which may be
    // empty.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, onValue = std::move(onValue)](float v) {
                         *value = v;
                         if (onValue) onValue(v);
                     },
                     to, duration);
}

Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The delay is an interval on the timeline rather than the tween's own delay, so
    // AppendInterval checks it and turns a bad one into 0. The plain handle returned refers to the
    // same sequence state.
    Sequence s = Sequence::Create();
    s.AppendInterval(delay).SetUpdate(ignoreTimeScale).OnStepComplete(std::move(callback));
    return s;
}

namespace {
bool TargetIs(const detail::TweenState& s, const Object* target) {
    return s.hasTarget && s.target.get() == target;
}
}  // namespace

int Tween::Kill(const Object* target, bool complete) {
    // Needed because a destroyed target also reads as null: without this test, null would match
    // the tweens whose target is gone.
    if (!target) return 0;
    return TweenManager::Get().KillWhere(
        [target](const detail::TweenState& s) { return TargetIs(s, target); }, complete);
}

int Tween::KillById(std::string_view id, bool complete) {
    // Copied so that the predicate owns its text and does not depend on the caller's view.
    std::string key(id);
    return TweenManager::Get().KillWhere([key](const detail::TweenState& s) { return s.id == key; },
                                         complete);
}

int Tween::KillAll(bool complete) {
    return TweenManager::Get().KillWhere([](const detail::TweenState&) { return true; }, complete);
}

bool Tween::IsTweening(const Object* target) {
    if (!target) return false;
    return TweenManager::Get().CountWhere(
               [target](const detail::TweenState& s) { return TargetIs(s, target); }) > 0;
}

int Tween::ActiveCount() {
    return TweenManager::Get().CountWhere([](const detail::TweenState&) { return true; });
}

int Tween::PlayingCount() {
    return TweenManager::Get().CountWhere(
        [](const detail::TweenState& s) { return s.playing && !s.complete; });
}

void Tween::SetDefaultEase(Ease ease) {
    // Unset is itself resolved to this default, so it cannot be the default, and Custom has no
    // curve to go with it here; both become OutQuad.
    TweenManager::Get().defaults().ease = ease == Ease::Unset || ease == Ease::Custom ? Ease::OutQuad : ease;
}
Ease Tween::defaultEase() { return TweenManager::Get().defaults().ease; }
void Tween::SetDefaultAutoKill(bool autoKill) { TweenManager::Get().defaults().autoKill = autoKill; }
void Tween::SetDefaultLoopType(LoopType type) { TweenManager::Get().defaults().loopType = type; }

}  // namespace engine
