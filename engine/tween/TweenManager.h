#pragma once
// The runtime service that plays tweens: it owns every tween that plays by itself (sequences own their
// nested ones), advances them in the frame loop's late tick, after LateUpdate, on scaled or unscaled time,
// and keeps the tweens' default settings. A tween made during a frame is first advanced by the next frame,
// so a 1 s tween made before frame 1 ends in the frame that brings the clock to 1 s.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenState.h"

namespace engine {

class TweenManager : public EngineSystem {
public:
    static TweenManager& Get();

    // Defaults given to tweens when they are made (sequences always start Linear).
    struct Defaults {
        Ease ease = Ease::OutQuad;
        bool autoKill = true;
        LoopType loopType = LoopType::Restart;
    };
    Defaults& defaults() { return mDefaults; }

    // Takes a new tween: it plays from the next frame.
    void Add(const std::shared_ptr<detail::TweenState>& tween);

    // Control of one top-level tween (nested ones are refused by the handle before they get here).
    void Kill(detail::TweenState& tween, bool complete);
    void Complete(detail::TweenState& tween, bool withCallbacks);
    void Goto(detail::TweenState& tween, double time, bool andPlay);
    void Restart(detail::TweenState& tween, bool includeDelay);

    // Kills or completes every top-level tween that `match` accepts; returns how many.
    int KillWhere(const std::function<bool(const detail::TweenState&)>& match, bool complete);
    int CompleteWhere(const std::function<bool(const detail::TweenState&)>& match);
    int CountWhere(const std::function<bool(const detail::TweenState&)>& match) const;

    // EngineSystem.
    void OnLateTick() override;
    void OnReset() override;

private:
    void Advance(detail::TweenState& tween, double dt);
    // After a move: a finished tween is killed (auto-kill) or kept paused; a lost target ends it silently.
    void Settle(detail::TweenState& tween, detail::RenderResult result);
    // Jumps to the end (OnComplete runs); Kill calls from its callbacks wait until it is there.
    detail::RenderResult Finish(detail::TweenState& tween, detail::GotoMode mode);
    std::vector<std::shared_ptr<detail::TweenState>> Matching(
        const std::function<bool(const detail::TweenState&)>& match) const;

    std::vector<std::shared_ptr<detail::TweenState>> mTweens;
    Defaults mDefaults;
};

}  // namespace engine
