#pragma once
// Tween handles. Tween::To animates any value through a getter and a setter; the Tweens:: helpers
// (Tweens.h, TweenTargets.h) animate transforms, UI and render state; Sequence (Sequence.h) puts tweens on
// a timeline. Settings chain:  Tweens::Scale(t, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete(fn);
// A handle is a weak reference: once its tween is killed every call on it does nothing, so game code may
// keep handles in fields and kill them at any time. A tween whose target is destroyed ends silently.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Tween;
class Sequence;

// What every handle can do; Self is Tween or Sequence, so chained settings keep the handle's type.
template <typename Self>
class TweenApi {
public:
    // ---- settings: chainable; an empty or killed handle ignores them ----
    // Unset picks the default ease. The overshoot applies to the Back eases, amplitude and period to the
    // Elastic ones.
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    Self& SetEase(Ease ease, float amplitude, float period);
    // A custom curve: linear progress 0..1 to eased progress.
    Self& SetEase(EaseFunction curve);
    // `loops` runs in all, -1 for endless; without a type the default loop type (Restart) is used.
    Self& SetLoops(int loops);
    Self& SetLoops(int loops, LoopType type);
    // Seconds to wait before the first loop (also on Restart, unless told otherwise).
    Self& SetDelay(float seconds);
    // true: unscaled time (runs on while the time scale is 0); false (the default): scaled time.
    Self& SetUpdate(bool unscaledTime);
    // The end value is an offset from the start value (taken when the tween starts).
    Self& SetRelative(bool relative = true);
    // false: the finished tween is kept (paused at its end) for Restart until it is killed.
    Self& SetAutoKill(bool autoKill = true);
    // The object the tween belongs to, for Tween::Kill(target); destroying it ends the tween silently.
    Self& SetTarget(const Object* target);
    Self& SetId(std::string id);
    // Turns the tween around: the end value given becomes the start (an offset from the current value when
    // relative) and the tween goes to the current value. The start value is written at once.
    Self& From(bool relative = false);

    // ---- callbacks (one each; setting again replaces) ----
    // Once, when the tween first plays (after its delay); again after Restart.
    Self& OnStart(std::function<void()> fn);
    // After every change of value.
    Self& OnUpdate(std::function<void()> fn);
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> fn);
    // When the last loop ends (never for endless tweens).
    Self& OnComplete(std::function<void()> fn);
    // When the tween is killed (also by auto-kill after completing); not when its target was destroyed.
    Self& OnKill(std::function<void()> fn);

    // ---- control: no-ops on empty or killed handles and on tweens nested in a sequence ----
    void Play() const;
    void Pause() const;
    // From the start of the first loop again (values rewound), playing; with includeDelay the delay too.
    void Restart(bool includeDelay = true) const;
    // To the end at once (OnComplete runs; sequence callbacks on the way only withCallbacks). Endless
    // tweens cannot complete. An auto-kill tween is killed afterwards.
    void Complete(bool withCallbacks = false) const;
    // To `time` (seconds from the start of the first loop, loops included, delay skipped); pauses there
    // unless `andPlay`.
    void Goto(float time, bool andPlay = false) const;
    // Kills the tween; with `complete` it first jumps to its end (OnComplete runs).
    void Kill(bool complete = false) const;

    // ---- queries ----
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the start of the first loop (delay excluded); with includeLoops false, in the
    // current loop only.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinity when endless); delay excluded.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    // For routines:  co_await tween.WaitForCompletion();  resumes once the tween completes or is killed.
    detail::WaitAwaiter WaitForCompletion() const;
    explicit operator bool() const { return IsActive(); }

    // The tween this handle points to (empty once it is gone); for the tween package itself.
    std::shared_ptr<detail::TweenState> State() const { return mState.lock(); }

protected:
    TweenApi() = default;
    explicit TweenApi(std::weak_ptr<detail::TweenState> state) : mState(std::move(state)) {}
    std::weak_ptr<detail::TweenState> mState;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenApi<Tween> {
public:
    Tween() = default;
    // Wraps a tween state (the tween package makes handles this way).
    explicit Tween(std::weak_ptr<detail::TweenState> state) : TweenApi(std::move(state)) {}

    // Tweens whatever `getter` reads and `setter` writes to `endValue` over `duration` seconds, with the
    // default ease. T is float, int, Vector2, Vector3, Color or Quaternion (slerped). Give it a target
    // with SetTarget when the value belongs to an object.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Make(std::make_unique<detail::ValueDriver<T>>(std::move(getter), std::move(setter), endValue),
                    duration, nullptr);
    }
    // A number of its own from `from` to `to`, handed to `onValue` on every change.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Runs `callback` once after `delay` seconds (an interval sequence; OnComplete stays free for callers).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // A tween of `driver`'s value over `duration` seconds, owned by the manager, playing from the next
    // frame; `target` (may be null) is set as its target. For helpers.
    static Tween Make(std::unique_ptr<detail::TweenDriver> driver, float duration, const Object* target);

    // ---- all tweens ----
    using TweenApi<Tween>::Kill;
    // Kills every tween (and sequence) whose target is `target`; returns how many. Tweens nested in a
    // sequence are the sequence's: kill the sequence.
    static int Kill(const Object* target, bool complete = false);
    template <typename T>
    static int Kill(const Ref<T>& target, bool complete = false) {
        return Kill(static_cast<const Object*>(target.get()), complete);
    }
    static int KillById(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    // Is a tween of `target` alive (playing or paused)?
    static bool IsTweening(const Object* target);
    // Tweens alive and tweens playing, nested ones not counted.
    static int ActiveCount();
    static int PlayingCount();

    // ---- defaults for tweens made from now on (Engine::Reset restores them) ----
    static void SetDefaultEase(Ease ease);  // OutQuad at first
    static Ease defaultEase();
    static void SetDefaultAutoKill(bool autoKill);
    static void SetDefaultLoopType(LoopType type);
};

extern template class TweenApi<Tween>;

}  // namespace engine
