/*
 * Drives the World frame by frame and forwards the static Engine calls to it. The Run methods
 * measure progress by unscaled time or by a frame count and do all their work through World's
 * Tick.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void Engine::Tick(float dt) { World::Get().Tick(dt); }

void Engine::RunFor(float seconds, float step) {
    // The small allowance avoids an extra frame when the summed steps end a hair short of the
    // target.
    const double end = Time::unscaledTimeAsDouble() + seconds - 1e-7;
    while (Time::unscaledTimeAsDouble() < end) World::Get().Tick(step);
}

void Engine::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i) World::Get().Tick(step);
}

bool Engine::RunUntil(const std::function<bool()>& condition, float maxSeconds, float step) {
    const double end = Time::unscaledTimeAsDouble() + maxSeconds;
    // The condition is tested before the first frame, so one that already holds runs none, and
    // again after the last frame before giving up.
    while (!condition()) {
        if (Time::unscaledTimeAsDouble() >= end) return false;
        World::Get().Tick(step);
    }
    return true;
}

void Engine::Reset() { World::Get().Reset(); }

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) {
    auto& systems = World::Get().Systems();
    systems.push_back(std::move(system));
    // The stable sort keeps systems of equal order as they were added: with A(0) and B(10)
    // present, adding C(0) gives A, C, B.
    std::stable_sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

const std::vector<std::shared_ptr<EngineSystem>>& Engine::Systems() { return World::Get().Systems(); }

void Engine::SetApplicationFocus(bool focused) { World::Get().SetFocus(focused); }
Action<bool>& Engine::focusChanged() { return World::Get().focusChanged; }
void Engine::SetApplicationPause(bool paused) { World::Get().SetPause(paused); }
void Engine::Post(std::function<void()> action) { World::Get().Post(std::move(action)); }
void Engine::SetAssetRoots(std::vector<std::string> roots) {
    World::Get().AssetRoots() = std::move(roots);
    Resources::Clear();
}
const std::vector<std::string>& Engine::AssetRoots() { return World::Get().AssetRoots(); }

}  // namespace engine
