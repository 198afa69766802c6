/*
 * Sends a body that enters this portal out of its twin. The entry side only filters contacts and
 * calls TP; the twin's PushOut does the move with its own TpPoint and AddForce, so the exit is
 * configured on the twin.
 */
#include "lines/Portal.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"

using namespace engine;

ENGINE_REGISTER_TYPE(Portal) {
    t.Field("gemelPortal", &Portal::gemelPortal);
    t.Field("AddForce", &Portal::AddForce);
    t.Field("TpPoint", &Portal::TpPoint);
    t.Field("tpOnEnter", &Portal::tpOnEnter);
    t.Field("mAnimation", &Portal::mAnimation);
    t.Operation("PlayInAnim", &Portal::PlayInAnim);
}

float Portal::RandomTorque() {
    // Seeded once and shared by all portals. Both bounds of the distribution are inclusive, giving
    // whole numbers from -90 to 89.
    static std::mt19937 rng{std::random_device{}()};
    return static_cast<float>(std::uniform_int_distribution<int>(-90, 89)(rng));
}

void Portal::TP(Rigidbody2D* body) {
    if (Portal* twin = gemelPortal.get()) twin->PushOut(body);
}

void Portal::PushOut(Rigidbody2D* body) {
    if (!body) return;
    // Old motion is cleared before the new push, so the exit does not depend on how the body came
    // in.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    // Without a TpPoint the body stays where it is, but is still stopped, straightened and pushed.
    if (Transform* exit = TpPoint.get()) body->transform()->SetPosition(exit->position());
    body->transform()->SetLocalEulerAngles({0, 0, 0});
    body->AddTorque(RandomTorque());
    body->AddForce({AddForce.x, AddForce.y});
}

void Portal::PlayInAnim() {
    if (engine::Animation* animation = mAnimation.get()) animation->Play();
}

void Portal::OnTriggerEnter2D(Collider2D* other) {
    if (!tpOnEnter || !other) return;
    Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return;
    // A body of many colliders enters once per collider: it goes through once.
    const float now = Time::time();
    // A second collider of the same body 0.1 seconds later is ignored, while another body passes
    // at once. Only the latest body is remembered.
    if (mLastBody.get() == body && now - mLastTime < 0.5f) return;
    mLastBody = body;
    mLastTime = now;
    TP(body);
}
