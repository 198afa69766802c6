/*
 * Builds an enum's name table from the text of its declaration and looks entries up by value or by
 * name. Both look-ups scan in declaration order, so when two names share a value the first one
 * declared is returned.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace engine {

const std::string* EnumTable::NameOf(long long value) const {
    for (const auto& e : entries)
        if (e.first == value) return &e.second;
    return nullptr;
}

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& e : entries)
        if (e.second == name) return e.first;
    return std::nullopt;
}

namespace detail {

static std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

EnumTable ParseEnumTable(const char* declaration) {
    EnumTable table;
    std::string_view rest(declaration);
    long long next = 0;
    while (!rest.empty()) {
        // With no comma left, npos makes substr take the whole remainder as the last item.
        size_t comma = rest.find(',');
        std::string item = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // A trailing comma leaves an empty item, which must not use up a value.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string name = Trim(std::string_view(item).substr(0, eq));
        if (eq != std::string::npos) {
            std::string literal = Trim(std::string_view(item).substr(eq + 1));
            char* end = nullptr;
            // Base 0 reads literals as C++ does: 0x10 is 16 and 010 is 8.
            long long v = std::strtoll(literal.c_str(), &end, 0);
            // Leftover text means an expression such as 1 << 2 or another enumerator's name, which
            // cannot be evaluated here.
            if (end == literal.c_str() || *end != '\0')
                throw std::logic_error("enum value is not a literal: " + item);
            next = v;
        }
        table.entries.emplace_back(next, name);
        // Counting goes on from the last value: "A = 0, B, C = 5, D" gives 0, 1, 5, 6.
        ++next;
    }
    return table;
}

}  // namespace detail
}  // namespace engine
