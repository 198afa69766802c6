#pragma once
// One row of the blend table: the blend, its damage, skill template, the player's release trigger, the
// release sound, and the impact effect and sound on an enemy.
#include <string>

#include "common/BlendSkillType.h"
#include "combat/PlayerAnimProperty.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialize.h"

struct BlendSkillInfo {
    BlendSkillType skillType = BlendSkillType::Fire_Lightning;
    int damage = 0;
    engine::Ref<engine::GameObject> skillTemplate;
    PlayerAnimProperty ReleaseActionType = PlayerAnimProperty::t_Idle;
    engine::Ref<engine::AudioClip> ReleaseAudio;
    engine::Ref<engine::GameObject> impactFX;
    engine::Ref<engine::AudioClip> impactAudio;

    static void Reflect(engine::RecordBuilder<BlendSkillInfo>& r) {
        r.Field("skillType", &BlendSkillInfo::skillType);
        r.Field("damage", &BlendSkillInfo::damage);
        r.Field("skillTemplate", &BlendSkillInfo::skillTemplate);
        r.Field("ReleaseActionType", &BlendSkillInfo::ReleaseActionType);
        r.Field("ReleaseAudio", &BlendSkillInfo::ReleaseAudio);
        r.Field("impactFX", &BlendSkillInfo::impactFX);
        r.Field("impactAudio", &BlendSkillInfo::impactAudio);
    }
};
