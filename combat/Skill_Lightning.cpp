#include "combat/Skill_Lightning.h"

// The designer field is written "lightningRotateRoot": one type lists each field name once.
ENGINE_REGISTER_TYPE(Skill_Lightning) { t.Field("lightningRotateRoot", &Skill_Lightning::rotateRoot); }

void Skill_Lightning::SetData() {
    Skill_Shoot::SetData();
    Spin(rotateRoot.get());
}
