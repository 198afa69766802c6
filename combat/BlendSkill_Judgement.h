#pragma once
// The judgement blend skill: stands over the enemy group and drops one projectile on each enemy from
// above, one after another, then removes itself.
#include <vector>

#include "combat/NewSkillBase.h"
#include "engine/core/Routine.h"

class EnemyBase;

class BlendSkill_Judgement : public NewSkillBase {
    ENGINE_TYPE(BlendSkill_Judgement, NewSkillBase)
public:
    float ItemSpeed = 1000;
    float startReleasePosY = 10;
    bool isAutoDestory = true;
    float AutoDestoryTime = 5;
    std::vector<engine::Ref<EnemyBase>> enemyList;
    float waitReleaseTime = 0.5f;
    float releaseIntervalTime = 0.5f;

    void ReleaseSkill() override;
    using NewSkillBase::Init;
    virtual void Init(const std::string& tag, engine::Vector3 dir, int damageValue,
                      const std::vector<engine::Ref<EnemyBase>>& enemies);
    engine::Routine StartRelease();
    engine::Vector3 GetCenterPos() const;
    void Clear();
};
