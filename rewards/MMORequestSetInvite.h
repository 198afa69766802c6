/*
 * Adds one text member, code, which the constructor moves in and AddMembers appends after the base
 * members.
 */
#pragma once
// Hands in another player's invitation code.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestSetInvite : public MMORequestBase {
public:
    static constexpr std::string_view API = "setInvite";

    explicit MMORequestSetInvite(std::string pInviteCode) : code(std::move(pInviteCode)) {}

    std::string code;

    std::string_view APIName() const override { return API; }

protected:
    // The key is the same as in MMORequestInviteProgress; the API name tells the two requests
    // apart.
    void AddMembers(std::vector<std::pair<std::string_view, Value>>& out) const override {
        out.emplace_back("code", code);
    }
};
