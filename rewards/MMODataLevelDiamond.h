#pragma once
// A row of the level-diamond table: the base diamond reward of a level.
#include "rewards/MMODataBase.h"

class MMODataLevelDiamond : public MMODataBase {
public:
    int Level = 0;
    int Diamond = 0;

    int Key() const { return Level; }
    bool Read(const nlohmann::json& row) override;
};
