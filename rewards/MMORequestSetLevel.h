/*
 * Converts the level to text at construction and adds it as the one member besides the base's.
 */
#pragma once
// Reports the player's level, as the decimal text of the number.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestSetLevel : public MMORequestBase {
public:
    static constexpr std::string_view API = "setLevel";

    // A level of 12 is held as "12", so the JSON value is a string and not a number.
    explicit MMORequestSetLevel(int pLevel) : level(std::to_string(pLevel)) {}

    std::string level;

    std::string_view APIName() const override { return API; }

protected:
    void AddMembers(std::vector<std::pair<std::string_view, Value>>& out) const override {
        out.emplace_back("level", level);
    }
};
