#pragma once
// Hexadecimal text of bytes.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Hex {
public:
    // Two upper-case digits per byte, joined by `separator` (none when empty).
    static std::string Encode(std::string_view bytes, std::string_view separator = {});
    // One byte from one or two hex digits (either case) with white space around them allowed.
    static std::optional<unsigned char> ParseByte(std::string_view text);
};

}  // namespace engine
