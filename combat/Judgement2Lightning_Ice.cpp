/*
 * Settles the judgement's position from the given enemies before the base Init receives tag,
 * direction and damage.
 */
#include "combat/Judgement2Lightning_Ice.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER_TYPE(Judgement2Lightning_Ice) { t.Field("offset", &Judgement2Lightning_Ice::offset); }

void Judgement2Lightning_Ice::Init(const std::string& tag, engine::Vector3 dir, int damageValue,
                                   const std::vector<engine::Ref<EnemyBase>>& enemies) {
    enemyList = enemies;
    const engine::Vector3 center = GetCenterPos();
    engine::Vector3 away = transform()->position() - center;
    // Standing right on the centre gives no direction to normalise, so back is used.
    if (away.sqrMagnitude() < 1e-8f) away = engine::Vector3::back();
    transform()->SetPosition(center + away.normalized() * offset);
    NewSkillBase::Init(tag, dir, damageValue);
}
