#pragma once
// The jet blend skill: streams penetrating projectiles forward from the casting point for 2.5 s, each
// hit carrying the damage divided over the stream, then shrinks away.
#include <vector>

#include "combat/NewSkillBase.h"

class BlendSkill_Jet : public NewSkillBase {
    ENGINE_TYPE(BlendSkill_Jet, NewSkillBase)
public:
    static constexpr float StreamTime = 2.5f;
    int gushItemNum = 30;
    int hitItemNum = 0;
    float itemSpeed = 1000;
    float spawnTimer = 0;
    float releaseTimer = 0;
    bool isReleasing = false;
    std::vector<engine::Ref<SkillItem>> releasedItems;

    void OnTrigger(engine::GameObject* triggerObj) override { NewSkillBase::OnTrigger(triggerObj); }
    void ReleaseSkill() override;
    void Update() override;
};
