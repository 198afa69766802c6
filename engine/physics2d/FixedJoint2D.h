#pragma once
// Holds two bodies at their relative placement of the moment the joint is made.
#include "engine/physics2d/Joint2D.h"

namespace engine {

class FixedJoint2D : public Joint2D {
    ENGINE_TYPE(FixedJoint2D, Joint2D)
};

}  // namespace engine
