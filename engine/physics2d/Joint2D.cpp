/*
 * Keeps a joint's settings and its registration in the physics world. A setter only marks the
 * joint dirty, and the next sync remakes it.
 */
#include "engine/physics2d/Joint2D.h"

#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(Joint2D) {
    t.Field("connectedBody", &Joint2D::mConnectedBody);
    t.Field("anchor", &Joint2D::mAnchor);
}

// A joint destroyed while registered must leave the world's list, or its pointer would dangle
// there.
Joint2D::~Joint2D() {
    if (mRegistered) Physics2DWorld::Get().RemoveJoint(this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    mConnectedBody = body;
    MarkDirty();
}

void Joint2D::SetAnchor(Vector2 a) {
    mAnchor = a;
    MarkDirty();
}

void Joint2D::MarkDirty() { mDirty = true; }

void Joint2D::OnEnable() { Physics2DWorld::Get().AddJoint(this); }
void Joint2D::OnDisable() { Physics2DWorld::Get().RemoveJoint(this); }
void Joint2D::OnDestroy() { Physics2DWorld::Get().RemoveJoint(this); }

}  // namespace engine
