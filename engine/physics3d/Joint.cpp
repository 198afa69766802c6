/*
 * Registers the joint's fields and tells the physics world when a joint changes, so that it
 * rebuilds its constraints.
 */
#include "engine/physics3d/Joint.h"

#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

ENGINE_REGISTER_TYPE(Joint) {
    t.Field("kind", &Joint::mKind);
    t.Field("connectedBody", &Joint::mConnectedBody);
    t.Field("anchor", &Joint::mAnchor);
    t.Field("axis", &Joint::mAxis);
    t.Field("swingLimit", &Joint::mSwingLimit);
}

// Passes null so the dying joint's id is not listed again.
Joint::~Joint() { PhysicsWorld3D::Get().JointsChanged(nullptr); }

void Joint::SetConnectedBody(Rigidbody* body) {
    mConnectedBody = body;
    Changed();
}

void Joint::Changed() { PhysicsWorld3D::Get().JointsChanged(this); }

}  // namespace engine
