#pragma once
// Reads a reward table asset: {"mDataList": [row, ...]} at the given resource path (".json" added).
// Rows that cannot be read are logged and skipped; a missing or broken file gives false (logged).
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

class MMOTableFile {
public:
    // Calls `row` for every row in order; `row` returns false for a row it cannot read.
    static bool Load(const std::string& path, const std::function<bool(const nlohmann::json&)>& row);
    // The same over JSON text already in memory (tests, fuzzing).
    static bool Parse(const std::string& name, std::string_view text,
                      const std::function<bool(const nlohmann::json&)>& row);
};
