#pragma once
// The blend table, a designer data asset: one row per blend, looked up by blend through a map that is
// rebuilt whenever its size differs from the list's.
#include <map>
#include <vector>

#include "combat/BlendSkillInfo.h"
#include "engine/core/Resources.h"

class BlendSkillConfig : public engine::ScriptableObject {
    ENGINE_TYPE(BlendSkillConfig, engine::ScriptableObject)
public:
    std::vector<BlendSkillInfo> blendSkillInfos;

    // Whether the table has a row for `skillType`; the row is copied to `skillInfo` (reset when none).
    bool GetSkillInfoBySkillType(BlendSkillType skillType, BlendSkillInfo& skillInfo);
    void Check();

private:
    std::map<BlendSkillType, size_t> blendSkillInfoDic;  // row index by blend
};
