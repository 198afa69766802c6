/*
 * Hands both the release and the per-frame update to SkillStream, which works on the skill passed
 * to it.
 */
#include "combat/BlendSkill_Jet.h"

#include "combat/SkillStream.h"

ENGINE_REGISTER_TYPE(BlendSkill_Jet) {
    t.Field("gushItemNum", &BlendSkill_Jet::gushItemNum);
    t.Field("itemSpeed", &BlendSkill_Jet::itemSpeed);
}

void BlendSkill_Jet::ReleaseSkill() { SkillStream::Release(*this); }

void BlendSkill_Jet::Update() { SkillStream::Update<NewSkillBase>(*this, 0.2f); }
