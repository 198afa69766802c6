/*
 * Casts a ray through a screen point and compares its hit with the last one to choose which
 * handlers run. CastMouseRay feeds Process, which raises the events through Raise and then
 * remembers the hit. The mutex guards the handler lists and the token counter, not the remembered
 * hit.
 */
#include "framework/RayCasterInput.h"

#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"

uint64_t RayCasterInput::Subscribe(Event event, Handler handler) {
    std::lock_guard lock(mLock);
    const uint64_t token = ++mNextToken;
    mHandlers[static_cast<int>(event)].push_back({token, std::move(handler)});
    return token;
}

void RayCasterInput::Unsubscribe(Event event, uint64_t token) {
    std::lock_guard lock(mLock);
    std::erase_if(mHandlers[static_cast<int>(event)], [token](const Entry& e) { return e.token == token; });
}

void RayCasterInput::Raise(Event event, const engine::RaycastHit& hit) {
    std::vector<Entry> snapshot;
    {
        std::lock_guard lock(mLock);
        // Handlers run from this copy with the lock released, so they can subscribe or unsubscribe
        // without deadlock; one removed meanwhile still gets this call.
        snapshot = mHandlers[static_cast<int>(event)];
    }
    for (const Entry& e : snapshot)
        if (e.handler) e.handler(hit);
}

void RayCasterInput::CastMouseRay(engine::Vector2 screenPoint, float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        // A miss, like a missing camera, passes on an empty hit, so Process raises Exit for the
        // collider just left.
        if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask)) hit = engine::RaycastHit{};
    }
    Process(hit);
}

void RayCasterInput::Process(const engine::RaycastHit& current) {
    // Without this, a collider destroyed since the last cast would get an Exit carrying a dangling
    // pointer.
    if (previousCollider.collider && !mPreviousRef) previousCollider = engine::RaycastHit{};
    if (!current.collider) {
        if (previousCollider.collider) Raise(Event::Exit, previousCollider);
    } else if (current.collider == previousCollider.collider) {
        Raise(Event::Stay, current);
    } else {
        if (previousCollider.collider) Raise(Event::Exit, previousCollider);
        Raise(Event::Enter, current);
    }
    // Stored after the events, so handlers still read the old hit from Previous().
    previousCollider = current;
    mPreviousRef = current.collider;
}
