/*
 * Keeps a body's settings in the component and passes changes on to the physics world once mBody
 * is set. Setters store the value before calling the world, so one set before the body exists is
 * held in its field. Getters for motion and placement ask the world when there is a body, and
 * otherwise fall back to the fields or the transform.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {

ENGINE_REGISTER_TYPE(Rigidbody2D) {
    t.Field("bodyType", &Rigidbody2D::mBodyType);
    t.Field("gravityScale", &Rigidbody2D::mGravityScale);
    t.Field("drag", &Rigidbody2D::mLinearDrag);
    t.Field("angularDrag", &Rigidbody2D::mAngularDrag);
    t.Field("freezeRotation", &Rigidbody2D::mFixedRotation);
    t.Field("velocity", &Rigidbody2D::mVelocity);
    t.Field("angularVelocity", &Rigidbody2D::mAngularVelocity);
}

Rigidbody2D::~Rigidbody2D() {
    // The world lists bodies by raw pointer, so one still registered here must leave or its entry
    // would dangle.
    if (mRegistered) Physics2DWorld::Get().RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == mBodyType) return;
    mBodyType = type;
    if (mBody) Physics2DWorld::Get().ApplyBodyType(this);
}

Vector2 Rigidbody2D::velocity() const { return mBody ? Physics2DWorld::Get().BodyVelocity(this) : mVelocity; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    mVelocity = v;
    if (mBody) Physics2DWorld::Get().ApplyVelocity(this);
}

float Rigidbody2D::angularVelocity() const {
    return mBody ? Physics2DWorld::Get().BodyAngularVelocity(this) : mAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    mAngularVelocity = degreesPerSecond;
    if (mBody) Physics2DWorld::Get().ApplyAngularVelocity(this);
}

void Rigidbody2D::AddForce(Vector2 force) {
    // Calls add up: (1, 0) then (0, 2) leaves (1, 2) pending if nothing consumed the first in
    // between.
    mPendingForce = mPendingForce + force;
    if (mBody) Physics2DWorld::Get().ApplyForce(this);
}

void Rigidbody2D::AddTorque(float torque) {
    mPendingTorque += torque;
    if (mBody) Physics2DWorld::Get().ApplyForce(this);
}

void Rigidbody2D::SetGravityScale(float s) {
    mGravityScale = s;
    if (mBody) Physics2DWorld::Get().ApplyGravityScale(this);
}

// Zero until the body is built, so callers must not divide by it unchecked.
float Rigidbody2D::mass() const { return mBody ? Physics2DWorld::Get().BodyMass(this) : 0.0f; }

Vector2 Rigidbody2D::position() const {
    if (mBody) return Physics2DWorld::Get().BodyPosition(this);
    const Vector3 p = transform() ? transform()->position() : Vector3();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (mBody) return Physics2DWorld::Get().BodyAngle(this);
    return transform() ? transform()->eulerAngles().z : 0.0f;
}

void Rigidbody2D::OnEnable() { Physics2DWorld::Get().AddBody(this); }
void Rigidbody2D::OnDisable() { Physics2DWorld::Get().RemoveBody(this); }
void Rigidbody2D::OnDestroy() { Physics2DWorld::Get().RemoveBody(this); }

}  // namespace engine
