#pragma once
// Turns repeated pointer rays from the main camera into enter, stay and exit notifications for 3D
// colliders, the way a pointer hover works. Subscriptions may change from any thread.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/RaycastHit.h"

class RayCasterInput {
public:
    using Handler = std::function<void(const engine::RaycastHit&)>;
    enum class Event { Enter, Stay, Exit };

    // Returns a token for Unsubscribe.
    uint64_t Subscribe(Event event, Handler handler);
    void Unsubscribe(Event event, uint64_t token);

    void CastMouseRay(engine::Vector2 screenPoint, float maxDistance, int layerMask);
    // Processes one cast result against the previous one.
    void Process(const engine::RaycastHit& current);
    void ResetRayInfo() {
        previousCollider = engine::RaycastHit{};
        mPreviousRef = nullptr;
    }
    const engine::RaycastHit& Previous() const { return previousCollider; }

private:
    struct Entry {
        uint64_t token;
        Handler handler;
    };
    void Raise(Event event, const engine::RaycastHit& hit);
    std::mutex mLock;
    std::vector<Entry> mHandlers[3];
    uint64_t mNextToken = 0;
    engine::RaycastHit previousCollider;
    engine::Ref<engine::Collider> mPreviousRef;  // a destroyed collider counts as no previous hit
};
