#pragma once
// Pulls two bodies towards the distance they had when the joint was made, like a damped spring.
#include "engine/physics2d/Joint2D.h"

namespace engine {

class SpringJoint2D : public Joint2D {
    ENGINE_TYPE(SpringJoint2D, Joint2D)
public:
    float frequency() const { return mFrequency; }
    void SetFrequency(float hz);
    float dampingRatio() const { return mDampingRatio; }
    void SetDampingRatio(float ratio);

private:
    friend class Physics2DWorld;
    float mFrequency = 1;
    float mDampingRatio = 0;
};

}  // namespace engine
