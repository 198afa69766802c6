/*
 * Accepts an object whose rank is absent or fits int.
 */
#include "rewards/MMORespondQueryRank.h"

#include <nlohmann/json.hpp>

bool MMORespondQueryRank::Read(const nlohmann::json& json) { return json.is_object() && ReadInt(json, "rank", rank); }
