#pragma once
// The ragdoll switch of an enemy: off, the enemy collides as one body and its bones follow the
// animation; on, its own collider is gone, the bone colliders are solid and the bones fall. Also greys
// the enemy's renderers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Renderer.h"

class RagdollTool : public engine::Behaviour {
    ENGINE_TYPE(RagdollTool, engine::Behaviour)
public:
    engine::Ref<engine::Collider> SelfCollider;
    std::vector<engine::Ref<engine::Collider>> RagdollColliders;
    std::vector<engine::Ref<engine::Rigidbody>> RagdollRigidbodys;
    std::vector<engine::Ref<engine::Renderer>> RagdollRenderers;

    void SetRagdollState(bool isOn);
    void AddFouce2Ragdoll(engine::Vector3 fouce);
    void SetSkinGrey(bool isGrey);
    void SetRagdollData();
    bool IsGrey() const { return mGrey; }

private:
    bool mGrey = false;
    std::vector<engine::Color> mColors;  // the colours before greying, per renderer material in order
};
