/*
 * Moves the listed tweens forward once per late tick and carries out the commands that come from
 * handles. Ticks, Complete and Goto reach a point in time through TweenState::GotoTime, and Settle
 * then decides from its result whether the tween is killed, parked or left alone. Killing only
 * marks a tween; its list entry goes when the next pass ends, so code walking mTweens has to skip
 * killed ones. Each outside move also bumps `generation`, which makes a move already under way on
 * that tween stop after its current callback.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

using detail::GotoMode;
using detail::RenderResult;
using detail::TweenState;

TweenManager& TweenManager::Get() {
    static const std::shared_ptr<TweenManager> instance = [] {
        auto manager = std::make_shared<TweenManager>();
        Engine::AddSystem(manager);
        return manager;
    }();
    return *instance;
}

namespace {
// Registered before the first frame, never from inside a system's hook.
const bool kRegistered = [] {
    TweenManager::Get();
    return true;
}();
}  // namespace

void TweenManager::Add(const std::shared_ptr<TweenState>& tween) {
    if (!tween) return;
    // A tween made in frame 10 gets 11, so the late tick of frame 10 passes it over even if it was
    // added before that tick.
    tween->firstFrame = Time::frameCount() + 1;
    mTweens.push_back(tween);
}

void TweenManager::OnLateTick() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    const int64_t frame = Time::frameCount();
    // Tweens made by callbacks go to the end of the list and wait for the next frame; nothing is removed
    // until the pass is over, so indexes stay valid.
    const size_t count = mTweens.size();
    // The second bound covers a list that shrinks during the pass, as it does when a callback
    // leads to OnReset.
    for (size_t i = 0; i < count && i < mTweens.size(); ++i) {
        // A copy, not a reference: a callback that adds a tween may reallocate the vector.
        std::shared_ptr<TweenState> tween = mTweens[i];
        if (tween->killed || tween->nested) continue;
        if (tween->TargetGone()) {
            tween->MarkKilled();  // silently: no callbacks for a tween whose object is gone
            continue;
        }
        if (!tween->playing || tween->firstFrame > frame) continue;
        Advance(*tween, tween->unscaled ? unscaled : scaled);
    }
    // Paused tweens and finished ones without auto-kill stay listed, so they can play again.
    std::erase_if(mTweens, [](const auto& t) { return t->killed || t->nested; });
}

void TweenManager::Advance(TweenState& tween, double dt) {
    if (dt <= 0) return;  // frozen by a time scale of 0
    double step = dt;
    if (tween.delayElapsed < tween.delay) {
        tween.delayElapsed += step;
        if (!detail::Reached(tween.delayElapsed, tween.delay)) return;
        // Time left over from the delay goes into the tween: with a delay of 0.5, 0.49 elapsed and
        // a step of 0.03, it moves by 0.02. The max is needed because Reached accepts a sum
        // slightly short of the delay.
        step = std::max(0.0, tween.delayElapsed - tween.delay);
        tween.delayElapsed = tween.delay;
    }
    Settle(tween, tween.GotoTime(tween.position + step, GotoMode::Play, 0));
}

void TweenManager::Settle(TweenState& tween, RenderResult result) {
    if (result == RenderResult::TargetLost) {
        tween.MarkKilled();
        return;
    }
    // On Stop a callback has already killed or moved the tween, and the state it set must stand.
    if (result == RenderResult::Stop || tween.killed || !tween.complete) return;
    if (tween.autoKill) {
        Kill(tween, false);
    } else {
        tween.playing = false;  // kept at its end for Restart
    }
}

void TweenManager::Kill(TweenState& tween, bool complete) {
    if (tween.killed) return;
    if (tween.completing) {
        // Asked by the tween's own callbacks while it jumps to its end: killed once it got there.
        tween.killWhenComplete = true;
        return;
    }
    auto keepAlive = tween.shared_from_this();
    // Endless tweens have no end to jump to, and finished ones must not complete twice; both are
    // simply killed.
    if (complete && !tween.complete && !tween.Endless() && !tween.TargetGone()) {
        if (Finish(tween, GotoMode::Jump) == RenderResult::TargetLost) {
            tween.MarkKilled();
            return;
        }
        // Kill calls made during the jump are postponed, so this catches a direct MarkKilled, such
        // as the one in OnReset. OnKill is then skipped.
        if (tween.killed) return;
    }
    ++tween.generation;
    // Marked before OnKill runs, so a Kill from inside that callback returns at once.
    tween.MarkKilled();
    if (!tween.TargetGone() && tween.onKill) World::Guard("tween OnKill", tween.target.get(), tween.onKill);
}

RenderResult TweenManager::Finish(TweenState& tween, GotoMode mode) {
    tween.completing = true;
    tween.killWhenComplete = false;
    ++tween.generation;
    tween.delayElapsed = tween.delay;
    // Callers rule out endless tweens first, so this time is finite.
    RenderResult r = tween.GotoTime(tween.FullDuration(), mode, 0);
    tween.completing = false;
    return r;
}

void TweenManager::Complete(TweenState& tween, bool withCallbacks) {
    if (tween.killed || tween.completing || tween.complete || tween.Endless()) return;
    auto keepAlive = tween.shared_from_this();
    RenderResult r = Finish(tween, withCallbacks ? GotoMode::Play : GotoMode::Jump);
    // A postponed Kill wins over autoKill: even a tween meant to be kept is killed here.
    if (tween.killWhenComplete && r != RenderResult::TargetLost) {
        Kill(tween, false);
        return;
    }
    Settle(tween, r);
}

void TweenManager::Goto(TweenState& tween, double time, bool andPlay) {
    if (tween.killed) return;
    auto keepAlive = tween.shared_from_this();
    ++tween.generation;
    tween.delayElapsed = tween.delay;
    RenderResult r = tween.GotoTime(time, GotoMode::Jump, 0);
    // At the end `andPlay` has no say: Settle kills the tween or parks it.
    if (r == RenderResult::Continue && !tween.killed && !tween.complete) tween.playing = andPlay;
    Settle(tween, r);
}

void TweenManager::Restart(TweenState& tween, bool includeDelay) {
    if (tween.killed) return;
    ++tween.generation;
    tween.Rewind(0);
    tween.ResetStart();
    tween.delayElapsed = includeDelay ? 0 : tween.delay;
    tween.playing = true;
}

std::vector<std::shared_ptr<TweenState>> TweenManager::Matching(
    const std::function<bool(const TweenState&)>& match) const {
    std::vector<std::shared_ptr<TweenState>> out;
    for (const auto& t : mTweens)
        if (!t->killed && !t->nested && match(*t)) out.push_back(t);
    return out;
}

int TweenManager::KillWhere(const std::function<bool(const TweenState&)>& match, bool complete) {
    // A snapshot: the kills' callbacks may make or kill tweens.
    auto found = Matching(match);
    int killed = 0;
    for (auto& t : found) {
        // The callbacks of an earlier kill may have killed this one too.
        if (t->killed) continue;
        if (t->TargetGone()) {
            t->MarkKilled();
            continue;
        }
        Kill(*t, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::CompleteWhere(const std::function<bool(const TweenState&)>& match) {
    auto found = Matching(match);
    int completed = 0;
    for (auto& t : found) {
        if (t->killed || t->complete || t->Endless()) continue;
        Complete(*t, false);
        ++completed;
    }
    return completed;
}

int TweenManager::CountWhere(const std::function<bool(const TweenState&)>& match) const {
    int n = 0;
    // Active() leaves out tweens whose target is gone but which the next pass has yet to remove.
    for (const auto& t : mTweens)
        if (!t->nested && t->Active() && match(*t)) ++n;
    return n;
}

void TweenManager::OnReset() {
    // Handles elsewhere may share these states, so they are marked killed before the list lets go;
    // no OnKill runs.
    for (auto& t : mTweens) t->MarkKilled();
    mTweens.clear();
    mDefaults = Defaults{};
}

}  // namespace engine
