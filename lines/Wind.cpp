/*
 * Makes its sprite fully transparent at Awake and then acts only on trigger reports, keeping no
 * state between them.
 */
#include "lines/Wind.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

ENGINE_REGISTER_TYPE(Wind) {
    t.Field("TargetTag", &Wind::TargetTag);
    t.Field("AddForceValue", &Wind::AddForceValue);
}

void Wind::Awake() {
    if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) sprite->SetColor({0, 0, 0, 0});
}

void Wind::OnTriggerStay2D(Collider2D* other) {
    if (!other || other->tag() != EnumName(TargetTag)) return;
    // The body must be on the collider's own object, and the z part of the force is dropped.
    if (Rigidbody2D* body = other->GetComponent<Rigidbody2D>()) body->AddForce({AddForceValue.x, AddForceValue.y});
}
