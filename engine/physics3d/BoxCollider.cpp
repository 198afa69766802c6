/*
 * Registers the box's size as a field of its type.
 */
#include "engine/physics3d/BoxCollider.h"

namespace engine {
ENGINE_REGISTER_TYPE(BoxCollider) { t.Field("size", &BoxCollider::mSize); }
}  // namespace engine
