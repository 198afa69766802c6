#pragma once
// The frame loop. Tick(dt) runs: posted actions and queued input -> Start of behaviours enabled since the
// last frame -> fixed steps (FixedUpdate, then each system's physics step and its contact callbacks) ->
// Start of behaviours enabled during the fixed steps -> systems' pre-update (UI events) -> Update ->
// routines and delayed calls -> LateUpdate -> systems' late tick (tweens) -> deferred destroys -> a
// requested scene load (old scene destroyed, new one built and woken, sceneLoaded) and the destroys asked
// for during it -> drawing (UI layout first, then a front-end; one drawing after the tick sees the same
// frame) -> systems' end of frame -> the destroys asked for there. The delta is scaled, then clamped to
// Time::maximumDeltaTime.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A runtime service driven by the loop (physics, tweens, UI events, the front-end).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    virtual void OnFixedStep(float /*dt*/) {}
    virtual void OnPreUpdate() {}
    virtual void OnLateTick() {}
    virtual void OnDraw() {}
    virtual void OnEndFrame() {}
    // The engine is resetting (tests): drop every piece of state.
    virtual void OnReset() {}
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
};

class Engine {
public:
    // Runs one frame of `dt` unscaled seconds.
    static void Tick(float dt);
    // Runs frames of `step` seconds until `seconds` of unscaled time have passed.
    static void RunFor(float seconds, float step = 1.0f / 60.0f);
    // Runs `frames` frames of `step` seconds.
    static void RunFrames(int frames, float step = 1.0f / 60.0f);
    // Runs frames until `condition` holds or `maxSeconds` pass; returns whether it held.
    static bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float step = 1.0f / 60.0f);

    // Destroys every scene and object, clears time, routines, delayed calls and systems' state, and
    // starts again with an empty active scene named "Untitled".
    static void Reset();

    // Systems are kept across Reset; each is registered once (by its type).
    static void AddSystem(std::shared_ptr<EngineSystem> system);
    template <typename T>
    static std::shared_ptr<T> GetOrAddSystem() {
        for (auto& s : Systems())
            if (auto t = std::dynamic_pointer_cast<T>(s)) return t;
        auto t = std::make_shared<T>();
        AddSystem(t);
        return t;
    }
    static const std::vector<std::shared_ptr<EngineSystem>>& Systems();

    // Application focus, as reported by the window or a test: calls OnApplicationFocus on every active
    // behaviour and raises focusChanged.
    static void SetApplicationFocus(bool focused);
    static Action<bool>& focusChanged();
    // The application paused (sent to the background) or resumed, as reported by the platform: calls
    // OnApplicationPause on every active behaviour. On a desktop, losing the window's focus is the pause.
    static void SetApplicationPause(bool paused);
    // Actions run on the main thread at the start of the next frame (safe to call from any thread).
    static void Post(std::function<void()> action);

    // Where assets and built assets are read from.
    static void SetAssetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& AssetRoots();
};

}  // namespace engine
