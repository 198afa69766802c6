#pragma once
// UTF-8, UTF-16 and ASCII conversions of the packet's text forms. Texts are UTF-8 std::string in the game;
// every ill-formed UTF-8 sequence decodes to U+FFFD (one per maximal ill-formed subpart) and every lone
// surrogate code unit encodes as U+FFFD.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TextEncoding {
public:
    static constexpr char32_t ReplacementCharacter = 0xFFFD;

    // Bytes in the UTF-8 sequence that `lead` starts (1 to 4), or 0 when `lead` cannot start one.
    static int Utf8SequenceLength(uint8_t lead);
    // Whether `byte` may stand at `index` (1 to 3) of the sequence that `lead` starts.
    static bool Utf8ContinuationFits(uint8_t lead, int index, uint8_t byte);

    // Decodes one scalar value from the front of `bytes` (not empty). Returns the bytes consumed: the whole
    // sequence, or for an ill-formed one its maximal subpart (at least 1) with `out` = U+FFFD. `truncated` is
    // set when a well-formed prefix ran into the end of `bytes`.
    static size_t DecodeOne(std::span<const uint8_t> bytes, char32_t& out, bool& truncated);

    // The bytes decoded as UTF-8 and re-encoded as well-formed UTF-8 (a byte-order mark stays U+FEFF).
    static std::string DecodeUtf8(std::span<const uint8_t> bytes);
    static std::string SanitizeUtf8(std::string_view text);
    static bool IsValidUtf8(std::string_view text);

    static void AppendUtf8(std::string& out, char32_t scalar);
    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view units);
    // One byte per UTF-16 code unit; units outside 7-bit ASCII become '?'.
    static std::string Utf8ToAscii(std::string_view text);
};
