#pragma once
// A box collider of the given size (local units, scaled by the object), around its centre.
#include "engine/physics3d/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider, Collider)
public:
    Vector3 size() const { return mSize; }
    void SetSize(Vector3 s) { mSize = s; Changed(); }
private:
    Vector3 mSize = Vector3::one();
};

}  // namespace engine
