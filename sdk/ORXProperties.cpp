/*
 * Load reads the whole file into memory and passes it to Parse, which cuts it into lines and fills
 * the table.
 */
#include "sdk/ORXProperties.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <filesystem>

#include "sdk/ORXSDKConst.h"

namespace {
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}
}  // namespace

std::optional<ORXProperties::Table> ORXProperties::Load(const std::string& file) {
    std::error_code ec;
    // The error code form reports a missing path or a directory as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file does not set this flag on the input, so it gives an empty table and not null.
    if (in.bad()) return std::nullopt;
    return Parse(text.str());
}

ORXProperties::Table ORXProperties::Parse(std::string_view text) {
    // 16 is the initial bucket count, not a limit.
    Table table(16);
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = Trim(line);
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            table[std::string(line)] = std::string(ORXSDKConst::NoValue);
        } else {
            // "a = b=c" gives key "a" with value "b=c".
            table[std::string(Trim(line.substr(0, eq)))] = std::string(Trim(line.substr(eq + 1)));
        }
    }
    return table;
}
