/*
 * Converts between UTF-8 bytes and code points and picks out wide characters for line layout.
 * Decode works as a cursor: callers repeat it while pos is below the text's size, as Length does,
 * and each such call moves at least one byte, so the loop ends. Append writes only sequences that
 * Decode reads back.
 */
#include "engine/ui/Utf8.h"

namespace engine {

char32_t Utf8::Decode(std::string_view text, size_t& pos) {
    // A zero byte in the text also decodes to 0, so pos, not the result, tells the end.
    if (pos >= text.size()) {
        pos = text.size();
        return 0;
    }
    // Goes through unsigned char because a signed char would sign-extend bytes from 0x80 up, and
    // they would miss the lead ranges below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t length;
    char32_t cp;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;  // stray continuation byte, overlong lead (C0, C1) or F5..FF
        return Replacement;
    }
    // Tested before the loop, which then cannot read past the end.
    if (pos + length > text.size()) {
        ++pos;
        return Replacement;
    }
    // Each continuation byte adds six bits: E4 B8 AD starts at 0x4, becomes 0x138, then 0x4E2D.
    for (size_t i = 1; i < length; ++i) {
        const unsigned next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Skips just the lead: E4 B8 41 gives U+FFFD twice, then 'A'.
            ++pos;
            return Replacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, under 0x800), surrogates (ED A0 80 gives 0xD800)
    // and values out of range (F4 90 80 80 gives 0x110000).
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return Replacement;
    }
    pos += length;
    return cp;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t Utf8::Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) Decode(text, pos);
    return count;
}

bool Utf8::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||  // Hangul Jamo
           (cp >= 0x2E80 && cp <= 0xA4CF) ||  // CJK radicals, punctuation, kana, ideographs, Yi
           (cp >= 0xAC00 && cp <= 0xD7A3) ||  // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // CJK compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||  // CJK compatibility forms
           (cp >= 0xFF00 && cp <= 0xFF60) ||  // full-width forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) ||  // full-width signs
           (cp >= 0x20000 && cp <= 0x3FFFD);  // supplementary ideographs
}

}  // namespace engine
