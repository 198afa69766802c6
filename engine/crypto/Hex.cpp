/*
 * Writes bytes as upper-case hex pairs and reads a single byte back from text. The two are not
 * mirror images: ParseByte takes one byte at a time, so a caller splits longer text itself.
 */
#include "engine/crypto/Hex.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string Hex::Encode(std::string_view bytes, std::string_view separator) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * (2 + separator.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The separator goes before every byte but the first, so none trails: two bytes with "-"
        // give "0A-FF".
        if (i) out += separator;
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::optional<unsigned char> Hex::ParseByte(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // At most two digits keeps the value within 0 to 255, so the final cast loses nothing: "1F"
    // gives 1 * 16 + 15 = 31. A "0x" prefix is refused, as 'x' is no digit.
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + d;
    }
    return static_cast<unsigned char>(value);
}

}  // namespace engine
