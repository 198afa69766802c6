/*
 * Reads the list of invited players entry by entry; one unreadable entry makes the whole answer
 * unreadable.
 */
#include "rewards/MMORespondInviteProgress.h"

#include <nlohmann/json.hpp>

bool MMORespondInviteProgress::Read(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    auto it = json.find("allUser");
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    // Filled apart from the member, so a failure halfway leaves allUser as it was.
    std::vector<MMORespondInvitedUser> users;
    users.reserve(it->size());
    for (const auto& entry : *it) {
        MMORespondInvitedUser user;
        if (!user.Read(entry)) return false;
        users.push_back(std::move(user));
    }
    allUser = std::move(users);
    return true;
}
