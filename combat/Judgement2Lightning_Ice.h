#pragma once
// A judgement that stands `offset` units from the enemies' centre, towards where it was created.
#include "combat/BlendSkill_Judgement.h"

class Judgement2Lightning_Ice : public BlendSkill_Judgement {
    ENGINE_TYPE(Judgement2Lightning_Ice, BlendSkill_Judgement)
public:
    float offset = 1;
    using BlendSkill_Judgement::Init;
    void Init(const std::string& tag, engine::Vector3 dir, int damageValue,
              const std::vector<engine::Ref<EnemyBase>>& enemies) override;
};
