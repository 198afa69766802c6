/*
 * Aims a blend skill at a point, starts it and turns its trigger contacts into damage for enemies
 * that carry the target tag.
 */
#include "combat/NewSkillBase.h"

#include "combat/CombatConst.h"
#include "combat/EnemyBase.h"
#include "combat/SkillItemSpawn.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_TYPE(NewSkillBase) {
    t.Field("blendSkillType", &NewSkillBase::blendSkillType);
    t.Field("itemTemplate", &NewSkillBase::itemTemplate);
}

// dir is a point to look at, not a direction. Tag, rotation and damage are set before
// ReleaseSkill, so an override can rely on them.
void NewSkillBase::Init(const std::string& tag, engine::Vector3 dir, int damageValue) {
    targetTag = tag;
    transform()->LookAt(dir);
    skillDamage = damageValue;
    ReleaseSkill();
}

void NewSkillBase::OnTrigger(engine::GameObject* triggerObj) {
    if (triggerObj && triggerObj->CompareTag(targetTag)) Take2Damage(triggerObj);
}

void NewSkillBase::Take2Damage(engine::GameObject* triggerObj) {
    if (targetTag != CombatConst::EnemyTag) return;
    if (auto* enemy = triggerObj->GetComponent<EnemyBase>()) enemy->SetBlendSkillDamage(blendSkillType, skillDamage);
}

SkillItem* NewSkillBase::CreateSkillItem() { return SkillItemSpawn::Create(transform(), itemTemplate, itemAimPoint); }
