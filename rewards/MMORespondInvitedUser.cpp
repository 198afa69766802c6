/*
 * Reads both members in turn, stopping at the first that fails.
 */
#include "rewards/MMORespondInvitedUser.h"

#include <nlohmann/json.hpp>

bool MMORespondInvitedUser::Read(const nlohmann::json& json) {
    return json.is_object() && ReadText(json, "orvikID", orvikID) && ReadInt(json, "level", level);
}
