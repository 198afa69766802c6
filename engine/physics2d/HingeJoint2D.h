#pragma once
// Lets two bodies turn about the anchor, optionally driven by a motor (degrees per second, with a torque
// limit).
#include "engine/physics2d/Joint2D.h"

namespace engine {

class HingeJoint2D : public Joint2D {
    ENGINE_TYPE(HingeJoint2D, Joint2D)
public:
    bool useMotor() const { return mUseMotor; }
    void SetUseMotor(bool on);
    float motorSpeed() const { return mMotorSpeed; }
    void SetMotorSpeed(float degreesPerSecond);
    float maxMotorTorque() const { return mMaxMotorTorque; }
    void SetMaxMotorTorque(float torque);

private:
    friend class Physics2DWorld;
    bool mUseMotor = false;
    float mMotorSpeed = 0;
    float mMaxMotorTorque = 10000;
};

}  // namespace engine
