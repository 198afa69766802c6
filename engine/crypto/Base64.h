#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // No result for text outside the alphabet, a wrong length or misplaced padding. White space is not
    // accepted.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
