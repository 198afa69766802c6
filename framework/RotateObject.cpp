/*
 * Scales the three registered speeds by the physics step's length and applies them as one
 * rotation.
 */
#include "framework/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_TYPE(RotateObject) {
    t.Field("rot_speed_x", &RotateObject::rot_speed_x);
    t.Field("rot_speed_y", &RotateObject::rot_speed_y);
    t.Field("rot_speed_z", &RotateObject::rot_speed_z);
    t.Field("local", &RotateObject::local);
}

void RotateObject::FixedUpdate() {
    float step = engine::Time::fixedDeltaTime();
    // With rot_speed_y 90 and a step of 0.02 s, this turns 1.8 degrees.
    transform()->Rotate(engine::Vector3(rot_speed_x, rot_speed_y, rot_speed_z) * step, local);
}
