/*
 * Registers the joint type, which adds no fields of its own.
 */
#include "engine/physics2d/FixedJoint2D.h"

namespace engine {
ENGINE_REGISTER_TYPE(FixedJoint2D) {}
}  // namespace engine
