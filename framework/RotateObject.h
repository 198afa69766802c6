#pragma once
// Turns its object at a steady speed, once per physics step: degrees per second about each axis, about
// the object's own axes (`local`) or the world axes.
#include "engine/core/Component.h"

class RotateObject : public engine::Behaviour {
    ENGINE_TYPE(RotateObject, engine::Behaviour)
public:
    float rot_speed_x = 0;
    float rot_speed_y = 0;
    float rot_speed_z = 0;
    bool local = false;

    void FixedUpdate() override;
};
