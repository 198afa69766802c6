/*
 * Adds one member of its own, code, taken at construction and read again whenever the JSON is
 * built.
 */
#pragma once
// Asks which players the given invitation code brought in, with their levels.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestInviteProgress : public MMORequestBase {
public:
    static constexpr std::string_view API = "inviteProgress";

    explicit MMORequestInviteProgress(std::string pInviteCode) : code(std::move(pInviteCode)) {}

    // Public and not const, so a change made before RequestJson runs shows up in the text.
    std::string code;

    std::string_view APIName() const override { return API; }

protected:
    void AddMembers(std::vector<std::pair<std::string_view, Value>>& out) const override {
        out.emplace_back("code", code);
    }
};
