#pragma once
// A row of the skin table: a collectable skin, its pieces and its weight in the end-of-level award.
#include <string>

#include "rewards/MMODataBase.h"

class MMODataSkin : public MMODataBase {
public:
    int SkinID = 0;
    std::string SkinName;
    // Pieces needed to redeem the skin.
    int TotalCount = 0;
    // Below this many pieces an end-of-level award gives 10 pieces, from it on 2.
    int ReduceCount = 0;
    // No more awards or rewarded-video pieces once this many are held.
    int MaxCount = 0;
    float Ratio = 0;
    int SortIndex = 0;

    int Key() const { return SkinID; }
    bool Read(const nlohmann::json& row) override;
};
