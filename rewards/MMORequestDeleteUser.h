/*
 * Adds one member of its own, orvik_id, which AddMembers places after the base's uid and gameID.
 */
#pragma once
// Deletes the player's account on the service.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestDeleteUser : public MMORequestBase {
public:
    static constexpr std::string_view API = "deleteUser";

    // The identifier is not checked here; an empty one is still sent, as an empty string.
    explicit MMORequestDeleteUser(std::string pPlayerID) : orvik_id(std::move(pPlayerID)) {}

    std::string orvik_id;

    std::string_view APIName() const override { return API; }

protected:
    void AddMembers(std::vector<std::pair<std::string_view, Value>>& out) const override {
        out.emplace_back("orvik_id", orvik_id);
    }
};
