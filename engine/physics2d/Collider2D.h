#pragma once
// Base of the 2D colliders: a shape on a game object, attached to the nearest body on the object or its
// parents, or fixed in the world when there is none. A trigger reports contacts without blocking; the
// flag may change at run time. Shapes follow the transform's scale.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Behaviour {
    ENGINE_TYPE(Collider2D, Behaviour)
public:
    ~Collider2D() override;

    bool isTrigger() const { return mIsTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return mOffset; }
    void SetOffset(Vector2 offset);
    float density() const { return mDensity; }
    void SetDensity(float d);
    float friction() const { return mFriction; }
    void SetFriction(float f);
    float bounciness() const { return mBounciness; }
    void SetBounciness(float b);
    // The body the collider is attached to (none while it stands alone).
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The collider's shapes as polygons, circles and capsules in the collider's own space (before offset
    // is applied only for the offset-aware kinds; see each kind). Used by the physics world.
    struct Circle {
        Vector2 center;
        float radius;
    };
    struct Polygon {
        std::vector<Vector2> points;  // convex, counter-clockwise or clockwise
    };
    virtual void Shapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const = 0;
    // The shapes added since the collider's fixtures were last made, for a kind that can grow (see
    // MarkShapeGrown); the others add none.
    virtual void GrownShapes(std::vector<Circle>& /*circles*/, std::vector<Polygon>& /*polygons*/) const {}
    // Called by the world once the collider's fixtures match its shapes.
    virtual void OnShapesBuilt() {}

protected:
    // Call after a change of shape: the world rebuilds the collider before its next step.
    void MarkShapeDirty();
    // Call after shapes were only added: before its next step the world adds fixtures for the new ones
    // and keeps the others (a rebuild that is due anyway makes them all).
    void MarkShapeGrown();

private:
    friend class Physics2DWorld;
    bool mIsTrigger = false;
    Vector2 mOffset;
    float mDensity = 1;
    float mFriction = 0.4f;
    float mBounciness = 0;
    // World state.
    std::vector<void*> mFixtures;
    void* mOwnBody = nullptr;       // a static body of its own when no Rigidbody2D is attached
    Rigidbody2D* mAttached = nullptr;
    int mBuiltLayer = -1;
    uint64_t mPlacementKey = 0;  // fingerprint of the transform placement last synchronised
    bool mDirty = true;
    bool mGrown = false;
    bool mRegistered = false;
};

}  // namespace engine
