/*
 * Holds the settings and velocities of a body for the 3D physics world. Changes to mass or
 * kinematic state, and enabling, disabling or destroying the body, mark its object dirty so that
 * the physics object is rebuilt. Forces and torques are not queued but added at once to the stored
 * velocities, which the world takes in when it steps.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {

ENGINE_REGISTER_TYPE(Rigidbody) {
    t.Field("mass", &Rigidbody::mMass);
    t.Field("isKinematic", &Rigidbody::mIsKinematic);
    t.Field("useGravity", &Rigidbody::mUseGravity);
    t.Field("drag", &Rigidbody::mDrag);
}

Rigidbody::~Rigidbody() { PhysicsWorld3D::Get().MarkDirty(gameObject()); }

void Rigidbody::SetMass(float m) {
    // The floor keeps the divisions by mMass in AddForce and AddTorque finite; zero, negative and
    // NaN masses all end up at it.
    mMass = m > 1e-6f ? m : 1e-6f;
    PhysicsWorld3D::Get().MarkDirty(gameObject());
}

void Rigidbody::SetIsKinematic(bool k) {
    if (k == mIsKinematic) return;
    mIsKinematic = k;
    if (k) mVelocity = mAngularVelocity = Vector3::zero();
    PhysicsWorld3D::Get().MarkDirty(gameObject());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (mIsKinematic) return;
    const float dt = Time::fixedDeltaTime();
    switch (mode) {
        // With mass 2 and a 0.02 s step, a force of 10 adds 10 * 0.02 / 2 = 0.1.
        case ForceMode::Force: mVelocity += force * (dt / mMass); break;
        case ForceMode::Acceleration: mVelocity += force * dt; break;
        case ForceMode::Impulse: mVelocity += force / mMass; break;
        case ForceMode::VelocityChange: mVelocity += force; break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (mIsKinematic) return;
    // Unit inertia: torque acts like a force on the angular velocity.
    const float dt = Time::fixedDeltaTime();
    switch (mode) {
        case ForceMode::Force: mAngularVelocity += torque * (dt / mMass); break;
        case ForceMode::Acceleration: mAngularVelocity += torque * dt; break;
        case ForceMode::Impulse: mAngularVelocity += torque / mMass; break;
        case ForceMode::VelocityChange: mAngularVelocity += torque; break;
    }
}

void Rigidbody::OnEnable() { PhysicsWorld3D::Get().MarkDirty(gameObject()); }
void Rigidbody::OnDisable() { PhysicsWorld3D::Get().MarkDirty(gameObject()); }

}  // namespace engine
