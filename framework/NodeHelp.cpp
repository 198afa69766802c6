/*
 * Searches a node tree by name and attaches nodes with a reset local transform.
 */
#include "framework/NodeHelp.h"

engine::Transform* NodeHelp::FindTheChildNode(const engine::GameObject* parent, std::string_view childName) {
    if (!parent) return nullptr;
    // Direct children are checked before any descent: with A/X and X under `parent`, the direct X
    // wins even if A comes first.
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (engine::GameObject* child = parent->GetChild(i); child->name() == childName)
            return child->transform();
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (engine::Transform* found = FindTheChildNode(parent->GetChild(i), childName)) return found;
    return nullptr;
}

void NodeHelp::AddChildNodeToParentNode(engine::Transform* parent, engine::Transform* child) {
    if (!parent || !child) return;
    child->SetParent(parent, false);
    // Local values are relative to the parent, so they are set after the move.
    child->SetLocalPosition(engine::Vector3::zero());
    child->SetLocalScale(engine::Vector3::one());
    child->SetLocalRotation(engine::Quaternion::identity());
}
