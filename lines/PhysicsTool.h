#pragma once
// A motor for a 2D body: sets its velocity, its angular velocity (degrees per second) or pushes it with a
// force and torque, once at the first line (or at creation when it does not wait) and then every physics
// step while isContinuous.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "lines/LinesEnums.h"

class PhysicsTool : public engine::Behaviour {
    ENGINE_TYPE(PhysicsTool, engine::Behaviour)
public:
    bool isAwait = true;
    bool IsDebug = false;
    engine::Ref<engine::Transform> debugTarget;
    PhysicsType physicsType = PhysicsType::Move;
    engine::Vector3 Dir;
    float multiple = 1;
    bool isContinuous = true;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void PhysicsDoSomething();
    void OnEndDraw(const std::any& arg);
    bool HasStarted() const { return hasStarted; }

private:
    engine::Ref<engine::Rigidbody2D> body;
    bool hasStarted = false;
};
