/*
 * Setters, enabling, disabling and destruction all end in marking the game object dirty in the
 * physics world, which rebuilds the object's whole compound shape at its next sync.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

ENGINE_REGISTER_TYPE(Collider) {
    t.Field("isTrigger", &Collider::mIsTrigger);
    t.Field("center", &Collider::mCenter);
}

Collider::~Collider() { PhysicsWorld3D::Get().MarkDirty(gameObject()); }

void Collider::SetIsTrigger(bool t) {
    // Returning early on an unchanged flag saves that rebuild.
    if (t == mIsTrigger) return;
    mIsTrigger = t;
    Changed();
}

void Collider::SetCenter(Vector3 c) {
    mCenter = c;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::OnEnable() { Changed(); }
void Collider::OnDisable() { Changed(); }
void Collider::Changed() { PhysicsWorld3D::Get().MarkDirty(gameObject()); }

}  // namespace engine
