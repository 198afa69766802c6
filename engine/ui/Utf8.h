#pragma once
// UTF-8 decoding and encoding for text layout. Decoding never fails: a malformed or truncated sequence
// yields U+FFFD and consumes one byte, so any byte string can be measured and drawn.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // Decodes the code point that starts at `pos` and moves `pos` past it. At or past the end, returns 0
    // and leaves `pos` at the end.
    static char32_t Decode(std::string_view text, size_t& pos);
    // Appends the encoding of `cp` (U+FFFD for surrogates and values above U+10FFFF).
    static void Append(std::string& out, char32_t cp);
    // Number of code points, counting each malformed byte as one.
    static size_t Length(std::string_view text);
    // East Asian wide characters (CJK ideographs and punctuation, kana, Hangul, full-width forms): one em
    // wide in most fonts, and a line may break before or after any of them.
    static bool IsWide(char32_t cp);
};

}  // namespace engine
