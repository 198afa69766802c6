/*
 * Registers the capsule's radius, height and axis index as fields of its type.
 */
#include "engine/physics3d/CapsuleCollider.h"

namespace engine {
ENGINE_REGISTER_TYPE(CapsuleCollider) {
    t.Field("radius", &CapsuleCollider::mRadius);
    t.Field("height", &CapsuleCollider::mHeight);
    t.Field("direction", &CapsuleCollider::mDirection);
}
}  // namespace engine
