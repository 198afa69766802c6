#pragma once
// Base of the single-element skills: the element it reports, the projectile template, the damage and
// the target tag; a contact on an enemy becomes an element hit.
#include <string>

#include "common/SkillType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class SkillItem;

class SkillBase : public engine::Behaviour {
    ENGINE_TYPE(SkillBase, engine::Behaviour)
public:
    SkillType skillType = SkillType::Fire;
    engine::Ref<engine::GameObject> itemTemplate;
    int skillDamage = 0;
    engine::Vector3 itemAimPoint;
    std::string targetTag;

    virtual void OnTrigger(engine::GameObject* triggerObj);
    virtual void Init(const std::string& tag, engine::Vector3 dir, int damageValue);
    virtual void ReleaseSkill() {}
    void Take2Damage(engine::GameObject* triggerObj);
    SkillItem* CreateSkillItem();
};
