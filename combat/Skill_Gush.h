#pragma once
// The single-element stream: penetrating projectiles for 4 s, damage divided over the stream.
#include <vector>

#include "combat/SkillBase.h"

class Skill_Gush : public SkillBase {
    ENGINE_TYPE(Skill_Gush, SkillBase)
public:
    static constexpr float StreamTime = 4.0f;
    int gushItemNum = 30;
    int hitItemNum = 0;
    float itemSpeed = 1000;
    float spawnTimer = 0;
    float releaseTimer = 0;
    bool isReleasing = false;
    std::vector<engine::Ref<SkillItem>> releasedItems;

    void OnTrigger(engine::GameObject* triggerObj) override { SkillBase::OnTrigger(triggerObj); }
    void ReleaseSkill() override;
    void Update() override;
};
