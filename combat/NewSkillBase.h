#pragma once
// Base of the blend skills: the blend it reports, the projectile template, the damage and the target
// tag; it makes projectiles under the combat map's skill root and turns their contacts into blend hits.
#include <string>

#include "common/BlendSkillType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class SkillItem;

class NewSkillBase : public engine::Behaviour {
    ENGINE_TYPE(NewSkillBase, engine::Behaviour)
public:
    BlendSkillType blendSkillType = BlendSkillType::Fire_Lightning;
    engine::Ref<engine::GameObject> itemTemplate;
    int skillDamage = 0;
    engine::Vector3 itemAimPoint;
    std::string targetTag;

    virtual void OnTrigger(engine::GameObject* triggerObj);
    virtual void ReleaseSkill() {}
    virtual void Init(const std::string& tag, engine::Vector3 dir, int damageValue);
    void Take2Damage(engine::GameObject* triggerObj);
    // A projectile under the skill root at this object's place, facing 100 units ahead; null (logged)
    // when the projectile template is missing.
    SkillItem* CreateSkillItem();
};
