/*
 * Holds a 2D body still until the first EndDrag, or starts it in Awake when isAwait is off or
 * IsDebug is on, and then drives it by physicsType. The body is looked up once in Awake, on this
 * object or its children, and PhysicsDoSomething does nothing without one.
 */
#include "lines/PhysicsTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"

using namespace engine;

ENGINE_REGISTER_TYPE(PhysicsTool) {
    t.Field("isAwait", &PhysicsTool::isAwait);
    t.Field("IsDebug", &PhysicsTool::IsDebug);
    t.Field("debugTarget", &PhysicsTool::debugTarget);
    t.Field("physicsType", &PhysicsTool::physicsType);
    t.Field("Dir", &PhysicsTool::Dir);
    t.Field("multiple", &PhysicsTool::multiple);
    t.Field("isContinuous", &PhysicsTool::isContinuous);
    t.Operation("PhysicsDoSomething", &PhysicsTool::PhysicsDoSomething);
}

void PhysicsTool::Awake() {
    hasStarted = false;
    body = GetComponentInChildren<Rigidbody2D>();
    // Kinematic first, so gravity cannot move the body while it waits for the line.
    if (Rigidbody2D* b = body.get()) b->SetIsKinematic(true);
    if (isAwait) EventUtil::AddListener(GameEventID::EndDrag, this, &PhysicsTool::OnEndDraw);
    if (IsDebug || !isAwait) {
        if (Transform* target = debugTarget.get()) {
            // The direction towards the target is only logged; Dir stays unchanged.
            const Vector3 d = (target->position() - transform()->position()).normalized();
            Log::Format(LogLevel::Info, "PhysicsTool: direction ", d.x, ", ", d.y, ", ", d.z);
        }
        if (Rigidbody2D* b = body.get()) b->SetIsKinematic(false);
        PhysicsDoSomething();
    }
}

void PhysicsTool::OnDestroy() {
    // Mirrors the condition in Awake, so isAwait should not change in between or the listener
    // would stay registered.
    if (isAwait) EventUtil::RemoveListener(GameEventID::EndDrag, this, &PhysicsTool::OnEndDraw);
}

void PhysicsTool::OnEndDraw(const std::any&) {
    // Only the first finished line starts the motor; later EndDrag messages are ignored.
    if (hasStarted) return;
    if (Rigidbody2D* b = body.get()) b->SetIsKinematic(false);
    hasStarted = true;
    PhysicsDoSomething();
}

void PhysicsTool::FixedUpdate() {
    if (hasStarted && isContinuous) PhysicsDoSomething();
    if (IsDebug && isContinuous) PhysicsDoSomething();
}

void PhysicsTool::PhysicsDoSomething() {
    Rigidbody2D* b = body.get();
    if (!b) return;
    switch (physicsType) {
        // Move and Rotate overwrite the speed, so repeating them holds it steady, while AddForce
        // adds to it on each call. With Dir (1, 0, 0) and multiple 5, Move sets a velocity of (5,
        // 0).
        case PhysicsType::Move: b->SetVelocity({Dir.x * multiple, Dir.y * multiple}); break;
        case PhysicsType::Rotate: b->SetAngularVelocity(Dir.z * multiple); break;
        case PhysicsType::AddForce: {
            // The object's forward axis, flattened: (0, 0) for an unrotated flat object.
            const Vector3 f = transform()->forward();
            // multiple scales Dir only; the forward part goes in at its own size.
            b->AddForce({f.x + Dir.x * multiple, f.y + Dir.y * multiple});
            b->AddTorque(Dir.z * multiple);
            break;
        }
    }
}
