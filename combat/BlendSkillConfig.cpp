/*
 * Finds a blend's row by position: Check keeps a map from skillType to list index, and the lookup
 * copies out the row at that index.
 */
#include "combat/BlendSkillConfig.h"

ENGINE_REGISTER_TYPE(BlendSkillConfig) { t.Field("blendSkillInfos", &BlendSkillConfig::blendSkillInfos); }

void BlendSkillConfig::Check() {
    if (blendSkillInfoDic.size() == blendSkillInfos.size()) return;
    blendSkillInfoDic.clear();
    // When two rows share a skillType, the later index overwrites the earlier.
    for (size_t i = 0; i < blendSkillInfos.size(); ++i) blendSkillInfoDic[blendSkillInfos[i].skillType] = i;
}

bool BlendSkillConfig::GetSkillInfoBySkillType(BlendSkillType skillType, BlendSkillInfo& skillInfo) {
    Check();
    auto it = blendSkillInfoDic.find(skillType);
    if (it == blendSkillInfoDic.end() || it->second >= blendSkillInfos.size()) {
        skillInfo = BlendSkillInfo{};
        return false;
    }
    skillInfo = blendSkillInfos[it->second];
    return true;
}
