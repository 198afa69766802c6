/*
 * Three events, a finished line, a solid collision and a trigger carrying ReleaseTag, lead to
 * IsTrigger, which releases the bullet once. Until then Update holds a flying bullet at its speed,
 * while an awaiting one stays kinematic.
 */
#include "lines/Bullet.h"

#include "engine/core/GameObject.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"

using namespace engine;

ENGINE_REGISTER_TYPE(Bullet) {
    t.Field("isAwait", &Bullet::isAwait);
    t.Field("initialSpeed", &Bullet::initialSpeed);
    t.Field("endDrawForce", &Bullet::endDrawForce);
    t.Operation("IsTrigger", &Bullet::IsTrigger);
}

void Bullet::Awake() {
    bodyCollider = GetComponentInChildren<Collider2D>();
    body = GetComponent<Rigidbody2D>();
    if (Collider2D* c = bodyCollider.get()) c->SetIsTrigger(true);
    if (Rigidbody2D* b = body.get()) {
        if (isAwait)
            b->SetIsKinematic(true);
        else
            b->SetVelocity(initialSpeed);
    }
    EventUtil::AddListener(GameEventID::EndDrag, this, &Bullet::OnEndDraw);
}

void Bullet::OnDestroy() { EventUtil::RemoveListener(GameEventID::EndDrag, this, &Bullet::OnEndDraw); }

void Bullet::Update() {
    if (isReleased || isAwait) return;
    // Rewriting the velocity every frame keeps gravity and drag from bending the flight before
    // release.
    if (Rigidbody2D* b = body.get()) b->SetVelocity(initialSpeed);
}

void Bullet::OnEndDraw(const std::any&) { IsTrigger(); }

void Bullet::OnCollisionEnter2D(const Collision2D&) { IsTrigger(); }

void Bullet::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->tag() == ReleaseTag) IsTrigger();
}

void Bullet::IsTrigger() {
    if (isReleased) return;
    isReleased = true;
    if (Rigidbody2D* b = body.get()) {
        // The body must stop being kinematic before the push, because forces do not move a
        // kinematic body. A speed of (4, 0) with endDrawForce 50 pushes with (200, 0).
        b->SetIsKinematic(false);
        b->AddForce(initialSpeed * endDrawForce);
    }
    if (Collider2D* c = bodyCollider.get()) c->SetIsTrigger(false);
}
