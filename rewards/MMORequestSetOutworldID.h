/*
 * Adds one text member, outworldId, to the base's uid and gameID, under its own API name.
 */
#pragma once
// Tells the service the player's user name on the outside game service.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestSetOutworldID : public MMORequestBase {
public:
    static constexpr std::string_view API = "setOutworldId";

    explicit MMORequestSetOutworldID(std::string pOutworldID) : outworldId(std::move(pOutworldID)) {}

    std::string outworldId;

    std::string_view APIName() const override { return API; }

protected:
    void AddMembers(std::vector<std::pair<std::string_view, Value>>& out) const override {
        // JSON keys are case-sensitive: this one ends in "Id", unlike the "ID" in the class name
        // and the constructor's parameter.
        out.emplace_back("outworldId", outworldId);
    }
};
