/*
 * Forwards gravity, layer and ray calls to the one physics world, so these statics hold no state
 * of their own. A hit stores just its collider; its body and transform are looked up from that on
 * request, and both are null when there is no collider.
 */
#include "engine/physics3d/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

Vector3 Physics::gravity() { return PhysicsWorld3D::Get().gravity(); }
void Physics::SetGravity(Vector3 g) { PhysicsWorld3D::Get().SetGravity(g); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld3D::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld3D::Get().IgnoresLayerCollision(a, b); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
    return PhysicsWorld3D::Get().Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

}  // namespace engine
