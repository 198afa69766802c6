/*
 * Makes a projectile for a skill: finds the template, copies it under the skill root, then places
 * it at the caster. The caller still has to add its handler and call Init, since the copy gets no
 * push here.
 */
#include "combat/SkillItemSpawn.h"

#include <string>

#include "combat/CombatConst.h"
#include "combat/MapManager.h"
#include "combat/SkillItem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace SkillItemSpawn {

SkillItem* Create(engine::Transform* caster, engine::Ref<engine::GameObject>& itemTemplate, engine::Vector3& aimPoint) {
    // The reference belongs to the caller, so a template loaded here is kept there and the next
    // shot skips the load.
    if (!itemTemplate) itemTemplate = engine::Resources::Load<engine::GameObject>(CombatConst::SkillItemPath);
    engine::GameObject* original = itemTemplate.get();
    if (!original) {
        engine::Log::Error(std::string(CombatConst::NoSkillItemText) + std::string(CombatConst::SkillItemPath));
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original, MapManager::SkillRootOrNull());
    auto* item = copy->GetComponent<SkillItem>();
    if (!item) {
        engine::Log::Error(std::string(CombatConst::NoSkillItemText) + original->name());
        // The copy already exists at this point and would stay behind under the skill root without
        // this.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    copy->transform()->SetPosition(caster->position());
    // A caster at (0, 1, 0) facing +z gives (0, 1, 100). Both failure returns leave aimPoint as it
    // was.
    aimPoint = caster->position() + caster->forward() * 100.0f;
    copy->transform()->SetRotation(caster->rotation());
    return item;
}

}  // namespace SkillItemSpawn
