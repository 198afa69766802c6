#pragma once
// Reads a key=value properties file: one pair per line, white space (carriage returns included) trimmed,
// blank lines skipped, a line without '=' a key with the no-value text, a later key replacing an earlier
// one. A value may itself hold '=': everything after the first one is the value.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class ORXProperties {
public:
    using Table = std::unordered_map<std::string, std::string>;
    // Null when the file cannot be read.
    static std::optional<Table> Load(const std::string& file);
    static Table Parse(std::string_view text);
};
