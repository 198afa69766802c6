/*
 * Adds two members to the base's, the save text first and its version second, both fixed by the
 * caller at construction.
 */
#pragma once
// Uploads the whole save file (DES hex text) with its data version.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestSetUserData : public MMORequestBase {
public:
    static constexpr std::string_view API = "setUserData";

    MMORequestSetUserData(std::string pData, int64_t pVersion) : data(std::move(pData)), version(pVersion) {}

    std::string data;
    int64_t version{};

    std::string_view APIName() const override { return API; }

protected:
    void AddMembers(std::vector<std::pair<std::string_view, Value>>& out) const override {
        out.emplace_back("data", data);
        // Goes into the variant as int64_t, so it is written as a JSON number, unlike the level in
        // MMORequestSetLevel.
        out.emplace_back("version", static_cast<int64_t>(version));
    }
};
