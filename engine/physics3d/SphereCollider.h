#pragma once
// A sphere collider of the given radius (scaled by the object's largest scale), around its centre.
#include "engine/physics3d/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider, Collider)
public:
    float radius() const { return mRadius; }
    void SetRadius(float r) { mRadius = r; Changed(); }
private:
    float mRadius = 0.5f;
};

}  // namespace engine
