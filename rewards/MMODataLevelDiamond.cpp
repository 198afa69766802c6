/*
 * Fills one level's diamond reward from a JSON row object.
 */
#include "rewards/MMODataLevelDiamond.h"

#include <nlohmann/json.hpp>

bool MMODataLevelDiamond::Read(const nlohmann::json& row) {
    return row.is_object() && ReadInt(row, "Level", Level) && ReadInt(row, "Diamond", Diamond);
}
