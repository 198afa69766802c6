#pragma once
// A capsule collider: radius, total height and axis (0 x, 1 y, 2 z), around its centre.
#include "engine/physics3d/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider, Collider)
public:
    float radius() const { return mRadius; }
    void SetRadius(float r) { mRadius = r; Changed(); }
    float height() const { return mHeight; }
    void SetHeight(float h) { mHeight = h; Changed(); }
    int direction() const { return mDirection; }
    void SetDirection(int d) { mDirection = d < 0 || d > 2 ? 1 : d; Changed(); }
private:
    float mRadius = 0.5f;
    float mHeight = 2;
    int mDirection = 1;
};

}  // namespace engine
