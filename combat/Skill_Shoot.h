#pragma once
// A single-element shot: leaves the hand, flies forward with its projectile, and ends at its first
// reported contact (or after a time when it passes through targets).
#include "combat/SkillBase.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Rigidbody.h"

class Skill_Shoot : public SkillBase {
    ENGINE_TYPE(Skill_Shoot, SkillBase)
public:
    float ShootSpeed = 500;
    engine::Ref<engine::Rigidbody> shootBody;
    engine::Ref<SkillItem> shotItem;
    bool isAutoDestory = false;
    float AutoDestoryTime = 5;
    bool isReleaseRotate = false;
    engine::Ref<engine::Transform> rotateRoot;

    void OnTrigger(engine::GameObject* triggerObj) override;
    void Init(const std::string& tag, engine::Vector3 dir, int damageValue) override;
    void ReleaseSkill() override;
    virtual void SetData();
    void Clear();

protected:
    static void Spin(engine::Transform* part);
};
