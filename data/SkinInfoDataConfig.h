#pragma once
// The skin table (a data asset held by the game controller): its rows and an id map filled from them on
// the first look-up. Every row is found by its id; a table with fewer than two rows, or with two rows of
// one id, is logged when the map is filled (the first row of an id is kept).
#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "data/SkinInfoData.h"
#include "engine/core/Resources.h"

class SkinInfoDataConfig : public engine::ScriptableObject {
    ENGINE_TYPE(SkinInfoDataConfig, engine::ScriptableObject)
public:
    // The smallest table the skin screens are made for (skins 0 and 1 are owned from the start).
    static constexpr size_t MinRowCount = 2;
    static constexpr std::string_view TooFewRowsText =
        "SkinInfoDataConfig: the skin table needs at least two rows; rows: ";
    static constexpr std::string_view RepeatedIdText =
        "SkinInfoDataConfig: skin id used by more than one row: ";

    // Designer flag, not read by the game.
    bool isDebug = false;
    std::vector<SkinInfoData> skinInfoData;

    // The number of skins the id map knows.
    int SkinCount();
    // The row of skin `key`; false (cfg untouched) when no row has that id.
    bool GetSkinCfg(int key, SkinInfoData& cfg);
    // The largest getValue of the LevelReward rows, at least 1.
    int GetLevelRewardMaxLv() const;
    // The first LevelReward row (in list order) unlocked by level `lv`; false with skinID 0 when none.
    bool GetSkinIDByGetValue(int lv, int& skinID) const;
    // Whether the win screens offer every skin; never.
    bool IsShowAllSkins() const { return false; }

private:
    // Fills the id map when it was not filled from the current rows.
    void CheckCfgDic();

    // Skin id to row index.
    std::map<int, size_t> mCfgDic;
    // Row count the map was filled from; SIZE_MAX before the first fill.
    size_t mFilledFrom = static_cast<size_t>(-1);
};
