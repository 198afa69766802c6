/*
 * Fills one skin row from JSON, stopping at the first column that fails; columns read before it
 * keep their new values.
 */
#include "rewards/MMODataSkin.h"

#include <nlohmann/json.hpp>

bool MMODataSkin::Read(const nlohmann::json& row) {
    return row.is_object() && ReadInt(row, "SkinID", SkinID) && ReadText(row, "SkinName", SkinName) &&
           ReadInt(row, "TotalCount", TotalCount) && ReadInt(row, "ReduceCount", ReduceCount) &&
           ReadInt(row, "MaxCount", MaxCount) && ReadFloat(row, "Ratio", Ratio) && ReadInt(row, "SortIndex", SortIndex);
}
