/*
 * Sets the body's angular velocity anew in each physics step and ties tagged bodies to it. A
 * matching trigger contact goes to Join, which reuses or adds the joint on mRig's object and then
 * points it at the entering body.
 */
#include "lines/RoateTool.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"

using namespace engine;

ENGINE_REGISTER_TYPE(RoateTool) {
    t.Field("tagType", &RoateTool::tagType);
    t.Field("size", &RoateTool::size);
    t.Field("mRig", &RoateTool::mRig);
    t.Field("joinType", &RoateTool::joinType);
}

void RoateTool::FixedUpdate() {
    if (Rigidbody2D* rig = mRig.get()) rig->SetAngularVelocity(size);
}

void RoateTool::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->tag() == EnumName(tagType)) Join(joinType, other);
}

namespace {
template <typename J>
J* FindOrAdd(GameObject* go) {
    // The exact type is compared, so a joint of a class derived from J is not taken for a J.
    for (J* j : go->GetComponents<J>())
        if (j->GetTypeInfo() == &J::StaticType()) return j;
    return go->AddComponent<J>();
}
}  // namespace

void RoateTool::Join(JoinType type, Collider2D* collider) {
    Rigidbody2D* rig = mRig.get();
    Rigidbody2D* other = collider ? collider->GetComponent<Rigidbody2D>() : nullptr;
    // Checked before any joint is made, so a collider without a body on its own object leaves the
    // wheel unchanged.
    if (!rig || !other) return;
    Joint2D* joint = nullptr;
    switch (type) {
        case JoinType::Fixed: joint = FindOrAdd<FixedJoint2D>(rig->gameObject()); break;
        case JoinType::Hinge: joint = FindOrAdd<HingeJoint2D>(rig->gameObject()); break;
        case JoinType::Spring: joint = FindOrAdd<SpringJoint2D>(rig->gameObject()); break;
        default: return;
    }
    joint->SetConnectedBody(other);
}
