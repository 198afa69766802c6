/*
 * Runs the shared stream with this skill holding its state, and shrinks away in half a second.
 */
#include "combat/Skill_Gush.h"

#include "combat/SkillStream.h"

ENGINE_REGISTER_TYPE(Skill_Gush) {
    t.Field("gushItemNum", &Skill_Gush::gushItemNum);
    t.Field("itemSpeed", &Skill_Gush::itemSpeed);
}

void Skill_Gush::ReleaseSkill() { SkillStream::Release(*this); }

void Skill_Gush::Update() { SkillStream::Update<SkillBase>(*this, 0.5f); }
