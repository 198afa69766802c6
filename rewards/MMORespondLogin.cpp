/*
 * Reads the login members one after another and stops at the first of the wrong type; those read
 * before it keep their new values.
 */
#include "rewards/MMORespondLogin.h"

#include <nlohmann/json.hpp>

bool MMORespondLogin::Read(const nlohmann::json& json) {
    // An empty object passes, with the defaults kept.
    return json.is_object() && ReadText(json, "index_id", index_id) && ReadText(json, "user_id", user_id) &&
           ReadText(json, "invite_code", invite_code) && ReadText(json, "who_invite", who_invite) &&
           ReadText(json, "data", data) && ReadInt(json, "level", level) &&
           ReadText(json, "outworld_id", outworld_id) && ReadText(json, "orvik_id", orvik_id) &&
           ReadInt64(json, "version", version);
}
