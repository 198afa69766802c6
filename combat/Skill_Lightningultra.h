#pragma once
// A level shot at the projectile's height, with a doubled projectile.
#include "combat/Skill_Shoot.h"

class Skill_Lightningultra : public Skill_Shoot {
    ENGINE_TYPE(Skill_Lightningultra, Skill_Shoot)
public:
    void ReleaseSkill() override;
    void SetData() override;
};
