#pragma once
// Base of the reward tables' rows, read from the table assets (one JSON object per row). A member of the
// wrong type makes the row unreadable; a missing member keeps its default.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class MMODataBase {
public:
    virtual ~MMODataBase() = default;
    virtual bool Read(const nlohmann::json& row) = 0;

protected:
    static bool ReadInt(const nlohmann::json& row, std::string_view name, int& out);
    static bool ReadFloat(const nlohmann::json& row, std::string_view name, float& out);
    static bool ReadText(const nlohmann::json& row, std::string_view name, std::string& out);
};
