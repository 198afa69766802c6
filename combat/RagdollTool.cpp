/*
 * Switches an enemy between one body collider and physical bones, pushes the bones and greys the
 * materials. SetRagdollData fills the lists that the other methods walk, so on an object whose
 * fields were not set it has to run before them. References that no longer resolve are skipped.
 * Only the greying keeps state between calls: a flag and the colours it replaced.
 */
#include "combat/RagdollTool.h"

#include "combat/CombatConst.h"
#include "engine/render/Material.h"

ENGINE_REGISTER_TYPE(RagdollTool) {
    t.Field("SelfCollider", &RagdollTool::SelfCollider);
    t.Field("RagdollColliders", &RagdollTool::RagdollColliders);
    t.Field("RagdollRigidbodys", &RagdollTool::RagdollRigidbodys);
    t.Field("RagdollRenderers", &RagdollTool::RagdollRenderers);
}

void RagdollTool::SetRagdollState(bool isOn) {
    if (engine::Collider* self = SelfCollider.get()) self->SetEnabled(!isOn);
    for (auto& c : RagdollColliders)
        if (engine::Collider* collider = c.get()) collider->SetIsTrigger(!isOn);
    for (auto& b : RagdollRigidbodys)
        if (engine::Rigidbody* body = b.get()) body->SetIsKinematic(!isOn);
}

void RagdollTool::AddFouce2Ragdoll(engine::Vector3 fouce) {
    // Each body gets the full force, not a share of it: a fouce of (0, 0, 2) pushes every bone
    // with 2000 along z. Kinematic bodies do not react to forces, so SetRagdollState(true) has to
    // come first.
    for (auto& b : RagdollRigidbodys)
        if (engine::Rigidbody* body = b.get()) body->AddForce(fouce * 1000.0f, engine::ForceMode::Force);
}

void RagdollTool::SetSkinGrey(bool isGrey) {
    // The keyword is what a shader reads; the front-end draws no shaders, so the colour goes grey too.
    const engine::Color grey{0.45f, 0.45f, 0.45f, 1};
    // Only the change from normal to grey starts a new record. On a repeated grey call the
    // materials already show grey, and recording again would lose the real colours.
    if (isGrey && !mGrey) mColors.clear();
    size_t slot = 0;
    for (auto& r : RagdollRenderers) {
        engine::Renderer* renderer = r.get();
        if (!renderer) continue;
        for (engine::Material* m : renderer->materials()) {
            if (!m) continue;
            if (isGrey) {
                m->EnableKeyword(CombatConst::GreyKeyword);
                if (!mGrey) mColors.push_back(m->color());
                m->SetColorMain(grey);
            } else {
                m->DisableKeyword(CombatConst::GreyKeyword);
                // The slot counts non-null materials in the same order as the greying pass:
                // renderers with two and one materials use slots 0, 1 and 2. The renderer list and
                // its materials must therefore not change while the enemy is grey.
                if (mGrey && slot < mColors.size()) m->SetColorMain(mColors[slot]);
            }
            ++slot;
        }
    }
    // Set last, because the loop needs the former value to tell a first greying from a repeated
    // one.
    mGrey = isGrey;
}

void RagdollTool::SetRagdollData() {
    // Fetched before the loop, which leaves this collider out of the bone list because
    // SetRagdollState switches it the opposite way.
    SelfCollider = GetComponent<engine::Collider>();
    RagdollColliders.clear();
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
        if (c != SelfCollider.get()) RagdollColliders.emplace_back(c);
    RagdollRigidbodys.clear();
    for (engine::Rigidbody* b : GetComponentsInChildren<engine::Rigidbody>(true)) RagdollRigidbodys.emplace_back(b);
    RagdollRenderers.clear();
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) RagdollRenderers.emplace_back(r);
}
