/*
 * Serves skin rows by ID through an index built on demand, and answers level-reward questions by
 * scanning the rows directly. SkinCount and GetSkinCfg call CheckCfgDic first, so neither needs a
 * setup call.
 */
#include "data/SkinInfoDataConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(SkinInfoDataConfig) {
    t.Field("isDebug", &SkinInfoDataConfig::isDebug);
    t.Field("skinInfoData", &SkinInfoDataConfig::skinInfoData);
}

void SkinInfoDataConfig::CheckCfgDic() {
    // The row count is what triggers a rebuild; at an unchanged count the existing index stays in
    // use.
    if (mFilledFrom == skinInfoData.size()) return;
    mCfgDic.clear();
    mFilledFrom = skinInfoData.size();
    // A short table is logged but still indexed, so the rows it has can be found.
    if (skinInfoData.size() < MinRowCount)
        engine::Log::Format(engine::LogLevel::Error, TooFewRowsText, skinInfoData.size());
    for (size_t i = 0; i < skinInfoData.size(); ++i) {
        // Stores positions, which stay valid when the vector reallocates. For a repeated ID the
        // first row wins, so IDs 1, 2, 2 make SkinCount 2.
        if (!mCfgDic.emplace(skinInfoData[i].ID, i).second)
            engine::Log::Format(engine::LogLevel::Error, RepeatedIdText, skinInfoData[i].ID);
    }
}

int SkinInfoDataConfig::SkinCount() {
    CheckCfgDic();
    return static_cast<int>(mCfgDic.size());
}

bool SkinInfoDataConfig::GetSkinCfg(int key, SkinInfoData& cfg) {
    CheckCfgDic();
    const auto it = mCfgDic.find(key);
    if (it == mCfgDic.end()) return false;
    // Hands out a copy of the row; on a miss the caller's cfg is left untouched.
    cfg = skinInfoData[it->second];
    return true;
}

int SkinInfoDataConfig::GetLevelRewardMaxLv() const {
    // The floor of 1 is the answer when no row is a level reward.
    int maxLv = 1;
    for (const SkinInfoData& row : skinInfoData)
        if (row.getType == GetSkinType::LevelReward) maxLv = std::max(maxLv, row.getValue);
    return maxLv;
}

bool SkinInfoDataConfig::GetSkinIDByGetValue(int lv, int& skinID) const {
    for (const SkinInfoData& row : skinInfoData) {
        if (row.getType == GetSkinType::LevelReward && row.getValue == lv) {
            skinID = row.ID;
            return true;
        }
    }
    // A row may have the ID 0 too, so the return value, not skinID, tells whether one was found.
    skinID = 0;
    return false;
}
