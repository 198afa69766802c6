#pragma once
// A shot with a second part of its own that always spins.
#include "combat/Skill_Shoot.h"

class Skill_Lightning : public Skill_Shoot {
    ENGINE_TYPE(Skill_Lightning, Skill_Shoot)
public:
    // Its own spinning part (hides the inherited field of the same name).
    engine::Ref<engine::Transform> rotateRoot;
    void SetData() override;
};
