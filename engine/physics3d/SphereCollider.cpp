/*
 * Registers the sphere collider's radius as the field named "radius".
 */
#include "engine/physics3d/SphereCollider.h"

namespace engine {
ENGINE_REGISTER_TYPE(SphereCollider) { t.Field("radius", &SphereCollider::mRadius); }
}  // namespace engine
