/*
 * Fires a shot that flies level: skill and projectile are both turned to the aim point at the
 * projectile's height before they are pushed. It replaces the release of Skill_Shoot but keeps its
 * contact handling and its Clear.
 */
#include "combat/Skill_Lightningultra.h"

#include "combat/MapManager.h"
#include "combat/SkillItem.h"

ENGINE_REGISTER_TYPE(Skill_Lightningultra) {}

void Skill_Lightningultra::ReleaseSkill() {
    transform()->SetParent(MapManager::SkillRootOrNull(), true);
    // Comes first because creating the projectile also sets itemAimPoint, which the level aim
    // below needs.
    shotItem = CreateSkillItem();
    SkillItem* item = shotItem.get();
    const float height = item ? item->transform()->position().y : transform()->position().y;
    const engine::Vector3 level{itemAimPoint.x, height, itemAimPoint.z};
    transform()->LookAt(level);
    if (engine::Rigidbody* body = shootBody.get()) body->AddForce(transform()->forward() * ShootSpeed);
    if (item) {
        // Init pushes along the projectile's forward, so it has to be turned before that call.
        item->transform()->LookAt(level);
        item->DelTriggerCallback.Add(static_cast<SkillBase*>(this), &SkillBase::OnTrigger);
        item->Init(ShootSpeed, targetTag, true);
    }
    SetData();
    if (isAutoDestory) Invoke("Clear", AutoDestoryTime);
}

void Skill_Lightningultra::SetData() {
    Skill_Shoot::SetData();
    if (SkillItem* item = shotItem.get()) item->transform()->SetLocalScale(item->transform()->localScale() * 2.0f);
}
