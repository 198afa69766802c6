/*
 * Keeps a collider's settings and its registration in the physics world. Enabling adds it,
 * disabling or destroying removes it, and the setters other than SetIsTrigger only raise a flag
 * that the world reads in its next sync.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(Collider2D) {
    t.Field("isTrigger", &Collider2D::mIsTrigger);
    t.Field("offset", &Collider2D::mOffset);
    t.Field("density", &Collider2D::mDensity);
    t.Field("friction", &Collider2D::mFriction);
    t.Field("bounciness", &Collider2D::mBounciness);
}

// Covers a collider destroyed while still registered, whose pointer would otherwise dangle in the
// world's list.
Collider2D::~Collider2D() {
    if (mRegistered) Physics2DWorld::Get().RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == mIsTrigger) return;
    mIsTrigger = trigger;
    // Existing fixtures switch in place without a rebuild; with none, the next build reads
    // mIsTrigger.
    if (!mFixtures.empty()) Physics2DWorld::Get().ApplySensor(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    mOffset = offset;
    MarkShapeDirty();
}
void Collider2D::SetDensity(float d) {
    mDensity = d;
    MarkShapeDirty();
}
void Collider2D::SetFriction(float f) {
    mFriction = f;
    MarkShapeDirty();
}
void Collider2D::SetBounciness(float b) {
    mBounciness = b;
    MarkShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return mAttached; }

void Collider2D::MarkShapeDirty() { mDirty = true; }

void Collider2D::MarkShapeGrown() { mGrown = true; }

void Collider2D::OnEnable() { Physics2DWorld::Get().AddCollider(this); }
void Collider2D::OnDisable() { Physics2DWorld::Get().RemoveCollider(this); }
void Collider2D::OnDestroy() { Physics2DWorld::Get().RemoveCollider(this); }

}  // namespace engine
