/*
 * Adds no members, so the base's empty AddMembers applies and the JSON holds just uid and gameID.
 */
#pragma once
// Asks for the player's rank.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestQueryRank : public MMORequestBase {
public:
    static constexpr std::string_view API = "queryRank";

    MMORequestQueryRank() {}

    std::string_view APIName() const override { return API; }
};
