/*
 * Init stores the enemies and centres the skill on them, and ReleaseSkill starts the coroutine
 * that fires at them one by one. The enemy list is the state these steps share. Clear destroys the
 * whole game object, on a timer when isAutoDestory is set.
 */
#include "combat/BlendSkill_Judgement.h"

#include "combat/CombatConst.h"
#include "combat/EnemyBase.h"
#include "combat/PlayerLogic.h"
#include "combat/SkillItem.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_TYPE(BlendSkill_Judgement) {
    t.Field("ItemSpeed", &BlendSkill_Judgement::ItemSpeed);
    t.Field("startReleasePosY", &BlendSkill_Judgement::startReleasePosY);
    t.Field("isAutoDestory", &BlendSkill_Judgement::isAutoDestory);
    t.Field("AutoDestoryTime", &BlendSkill_Judgement::AutoDestoryTime);
    t.Field("waitReleaseTime", &BlendSkill_Judgement::waitReleaseTime);
    t.Field("releaseIntervalTime", &BlendSkill_Judgement::releaseIntervalTime);
    t.Operation("Clear", &BlendSkill_Judgement::Clear);
}

void BlendSkill_Judgement::Init(const std::string& tag, engine::Vector3 dir, int damageValue,
                                const std::vector<engine::Ref<EnemyBase>>& enemies) {
    // The list must be stored first, because GetCenterPos averages over it.
    enemyList = enemies;
    transform()->SetPosition(GetCenterPos());
    NewSkillBase::Init(tag, dir, damageValue);
}

void BlendSkill_Judgement::ReleaseSkill() {
    StartCoroutine(StartRelease());
    if (isAutoDestory) Invoke("Clear", AutoDestoryTime);
}

engine::Routine BlendSkill_Judgement::StartRelease() {
    // With the default times and no missing enemies, the first projectile drops after about 0.5 s
    // and the third after about 1.5 s.
    co_await engine::WaitForSeconds(waitReleaseTime);
    for (size_t i = 0; i < enemyList.size(); ++i) {
        // The reference is resolved only after the waits, since an enemy may be gone by then; a
        // missing one is skipped without using up an interval.
        EnemyBase* enemy = enemyList[i].get();
        if (!enemy) continue;
        if (SkillItem* p = CreateSkillItem()) {
            // The handler keeps the blend, damage and tag by value: a projectile that outlives this skill
            // still reports its hit and touches nothing of the removed skill.
            const BlendSkillType blend = blendSkillType;
            const int damage = skillDamage;
            const std::string tag = targetTag;
            p->DelTriggerCallback.Add(
                [blend, damage, tag](engine::GameObject* hit) {
                    if (!hit || !hit->CompareTag(tag) || tag != CombatConst::EnemyTag) return;
                    if (auto* e = hit->GetComponent<EnemyBase>()) e->SetBlendSkillDamage(blend, damage);
                },
                p);
            const engine::Vector3 at = enemy->transform()->position();
            // The enemy's position is read at the moment of firing: one at (3, 0, 4) gets a
            // projectile at (3, 10, 4) with the default height, facing straight down.
            p->transform()->SetPosition({at.x, startReleasePosY, at.z});
            p->transform()->LookAt(at);
            p->Init(ItemSpeed, targetTag, false);
        }
        co_await engine::WaitForSeconds(releaseIntervalTime);
    }
}

// Enemies at (0, 0, 0) and (4, 0, 2) give (2, 0, 1). With none left, the player's position is
// used, or the skill's own when there is no player.
engine::Vector3 BlendSkill_Judgement::GetCenterPos() const {
    engine::Vector3 sum;
    int count = 0;
    for (const auto& e : enemyList)
        if (EnemyBase* enemy = e.get()) {
            sum += enemy->transform()->position();
            ++count;
        }
    if (count > 0) return sum / static_cast<float>(count);
    PlayerLogic* player = PlayerLogic::Instance();
    return player ? player->transform()->position() : transform()->position();
}

void BlendSkill_Judgement::Clear() { engine::Object::Destroy(gameObject()); }
