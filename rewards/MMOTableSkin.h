#pragma once
// The reward table of the collectable skins (asset resources/mmo/tables/MMOTableSkin.json).
#include <string_view>

#include "rewards/MMODataSkin.h"
#include "rewards/MMOTableBase.h"

class MMOTableSkin : public MMOTableBase<MMOTableSkin, MMODataSkin, int> {
public:
    static constexpr std::string_view TypeName = "MMOTableSkin";
};
