#pragma once
// How Rigidbody::AddForce treats its vector: a force over one fixed step (mass-scaled), an instant
// impulse (mass-scaled), an instant change of velocity, or an acceleration over one fixed step.
#include "engine/core/Enum.h"

namespace engine {
ENGINE_ENUM(ForceMode, int, Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2)
}  // namespace engine
