/*
 * Stores the motor settings of a hinge. The setters only mark the joint dirty, so a running hinge
 * is destroyed and remade with the new values at the next sync.
 */
#include "engine/physics2d/HingeJoint2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(HingeJoint2D) {
    t.Field("useMotor", &HingeJoint2D::mUseMotor);
    t.Field("motorSpeed", &HingeJoint2D::mMotorSpeed);
    t.Field("maxMotorTorque", &HingeJoint2D::mMaxMotorTorque);
}

void HingeJoint2D::SetUseMotor(bool on) {
    mUseMotor = on;
    MarkDirty();
}
void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    mMotorSpeed = degreesPerSecond;
    MarkDirty();
}
void HingeJoint2D::SetMaxMotorTorque(float torque) {
    mMaxMotorTorque = torque;
    MarkDirty();
}

}  // namespace engine
