#pragma once
// One row of the skin table: the skin's id, its model template (three pose children), the cell icon and
// how the player gets it (free, by a rewarded video, or from a level onwards).
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialize.h"
#include "engine/render/Sprite.h"

ENGINE_ENUM(GetSkinType, int, FREE = 0, AD = 1, LevelReward = 2)

struct SkinInfoData {
    int ID = 0;
    engine::Ref<engine::GameObject> skinTemplate;
    engine::Ref<engine::Sprite> icon;
    GetSkinType getType = GetSkinType::FREE;
    // For LevelReward: the level that unlocks the skin.
    int getValue = 0;

    static void Reflect(engine::RecordBuilder<SkinInfoData>& r) {
        r.Field("ID", &SkinInfoData::ID);
        r.Field("skinTemplate", &SkinInfoData::skinTemplate);
        r.Field("icon", &SkinInfoData::icon);
        r.Field("getType", &SkinInfoData::getType);
        r.Field("getValue", &SkinInfoData::getValue);
    }
};
