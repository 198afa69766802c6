#pragma once
// The reward table of the base diamond reward per level (asset resources/mmo/tables/MMOTableLevelDiamond.json).
#include <string_view>

#include "rewards/MMODataLevelDiamond.h"
#include "rewards/MMOTableBase.h"

class MMOTableLevelDiamond : public MMOTableBase<MMOTableLevelDiamond, MMODataLevelDiamond, int> {
public:
    static constexpr std::string_view TypeName = "MMOTableLevelDiamond";
};
