/*
 * Converts text between UTF-8, UTF-16 and ASCII and tests UTF-8 for validity. Utf8SequenceLength
 * and Utf8ContinuationFits hold the byte rules; the strict IsValidUtf8 and the lenient DecodeOne
 * both rely on them, so they agree on what is well formed. DecodeOne puts ReplacementCharacter in
 * place of malformed bytes and consumes at least one byte per call, which is what ends the loops
 * around it. The functions keep no state.
 */
#include "data/TextEncoding.h"

namespace {

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

// Returns 0 for bytes that can't start a sequence: 80 to BF are continuation bytes, C0 and C1
// could only start overlong forms, and F5 upwards would exceed U+10FFFF.
int TextEncoding::Utf8SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// `index` counts from the lead byte, so 1 is the first continuation byte, the only one whose range
// depends on the lead.
bool TextEncoding::Utf8ContinuationFits(uint8_t lead, int index, uint8_t byte) {
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (index == 1) {
        // These ranges exclude overlong forms, surrogates and values above U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        // ED A0 80, for example, would decode to D800, the first surrogate.
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    return byte >= low && byte <= high;
}

// `bytes` must not be empty. Returns how many bytes were consumed; `truncated` is set only when
// the input ends inside a sequence that was well formed so far.
size_t TextEncoding::DecodeOne(std::span<const uint8_t> bytes, char32_t& out, bool& truncated) {
    truncated = false;
    const uint8_t lead = bytes[0];
    const int length = Utf8SequenceLength(lead);
    if (length == 1) {
        out = lead;
        return 1;
    }
    if (length == 0) {
        out = ReplacementCharacter;
        return 1;
    }
    // Keeps the payload bits of the lead: for length 3 the mask is FF >> 4 = 0F. E2 82 AC then
    // runs 2, 82, 20AC, the euro sign.
    char32_t value = lead & (0xFFu >> (length + 1));
    size_t i = 1;
    for (; i < static_cast<size_t>(length); ++i) {
        if (i >= bytes.size()) {
            truncated = true;
            out = ReplacementCharacter;
            return i;
        }
        if (!Utf8ContinuationFits(lead, static_cast<int>(i), bytes[i])) {
            out = ReplacementCharacter;
            // The offending byte is not consumed, so it is read again as a lead: E2 41 gives one
            // replacement and then "A".
            return i;
        }
        value = (value << 6) | (bytes[i] & 0x3Fu);
    }
    out = value;
    return i;
}

std::string TextEncoding::DecodeUtf8(std::span<const uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Well-formed input, the common case, is copied as it is.
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        // Runs of ASCII are by far the most common; copy them without decoding.
        if (bytes[pos] < 0x80) {
            out.push_back(static_cast<char>(bytes[pos++]));
            continue;
        }
        char32_t scalar = 0;
        bool truncated = false;
        pos += DecodeOne(bytes.subspan(pos), scalar, truncated);
        AppendUtf8(out, scalar);
    }
    return out;
}

std::string TextEncoding::SanitizeUtf8(std::string_view text) {
    return DecodeUtf8({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

bool TextEncoding::IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    size_t pos = 0;
    while (pos < text.size()) {
        const uint8_t lead = bytes[pos];
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        const int length = Utf8SequenceLength(lead);
        // The length test comes first so that the loop below can't read past the end.
        if (length == 0 || pos + static_cast<size_t>(length) > text.size()) return false;
        for (int i = 1; i < length; ++i)
            if (!Utf8ContinuationFits(lead, i, bytes[pos + static_cast<size_t>(i)])) return false;
        pos += static_cast<size_t>(length);
    }
    return true;
}

// U+00E9 takes the two-byte branch: C0 | 3 and 80 | 29 give C3 A9.
void TextEncoding::AppendUtf8(std::string& out, char32_t scalar) {
    if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) scalar = ReplacementCharacter;
    if (scalar < 0x80) {
        out.push_back(static_cast<char>(scalar));
    } else if (scalar < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (scalar >> 6)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else if (scalar < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (scalar >> 12)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (scalar >> 18)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((scalar >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (scalar & 0x3F)));
    }
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view text) {
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::u16string out;
    // Enough for any input, as a sequence never gives more units than it has bytes.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t scalar = 0;
        bool truncated = false;
        pos += DecodeOne(bytes.subspan(pos), scalar, truncated);
        if (scalar >= 0x10000) {
            // U+1F600 leaves F600: the top ten bits, 3D, give D83D and the low ten, 200, give
            // DE00.
            scalar -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (scalar >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (scalar & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(scalar));
        }
    }
    return out;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bounds test must precede the look at the next unit.
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half is already used; without this step it would be written again as a lone
            // surrogate.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD here
        }
    }
    return out;
}

// Replaces per UTF-16 unit, so a character above U+FFFF becomes two question marks.
std::string TextEncoding::Utf8ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t unit : Utf8ToUtf16(text)) out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    return out;
}
