/*
 * Aims a single-element skill, starts it and turns its contacts into enemy hits. Init ends in
 * ReleaseSkill, where subclasses launch projectiles, and these report back through OnTrigger,
 * which filters by tag before Take2Damage applies the damage.
 */
#include "combat/SkillBase.h"

#include "combat/CombatConst.h"
#include "combat/EnemyBase.h"
#include "combat/SkillItemSpawn.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_TYPE(SkillBase) {
    t.Field("skillType", &SkillBase::skillType);
    t.Field("itemTemplate", &SkillBase::itemTemplate);
}

void SkillBase::Init(const std::string& tag, engine::Vector3 dir, int damageValue) {
    targetTag = tag;
    // Despite its name, dir is a point to look at. Aim, tag and damage must all be set before
    // ReleaseSkill, whose overrides read them.
    transform()->LookAt(dir);
    skillDamage = damageValue;
    ReleaseSkill();
}

void SkillBase::OnTrigger(engine::GameObject* triggerObj) {
    if (triggerObj && triggerObj->CompareTag(targetTag)) Take2Damage(triggerObj);
}

void SkillBase::Take2Damage(engine::GameObject* triggerObj) {
    // Contacts matching some other target tag get through OnTrigger but cause no damage here.
    if (targetTag != CombatConst::EnemyTag) return;
    if (auto* enemy = triggerObj->GetComponent<EnemyBase>()) enemy->GetSkillDamage(skillType, skillDamage);
}

SkillItem* SkillBase::CreateSkillItem() { return SkillItemSpawn::Create(transform(), itemTemplate, itemAimPoint); }
