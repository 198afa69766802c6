/*
 * Turns the text of a table cell into lists, vectors and maps in layers. Split cuts the cell into
 * views, the templates above the public methods walk those pieces, and ParseInt or ParseFloat
 * converts each number. The public getters mostly pick a template's types, its element parsers and
 * whether empty items are skipped. Failures go through Fail, whose exception leaves the half-built
 * local result behind, so the caller never receives it. No state is kept between calls.
 */
#include "data/SheetGenCommonFunc.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "common/TextFormat.h"

namespace {

// Returns a narrower view of the same characters, so the result lives no longer than the caller's
// text.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Being noreturn lets ParseInt end with a call to it and no return value. The offending text is
// quoted so the bad cell can be found.
[[noreturn]] void Fail(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + ": '" + std::string(text) + "'");
}

// from_chars reads no leading '+'; a sign is allowed before the digits.
template <typename T>
T ParseNumber(std::string_view text, std::string_view what) {
    std::string_view body = Trim(text);
    // "+5" becomes "5", while "+-5" and "++5" keep their plus so that from_chars rejects them
    // instead of reading a doubled sign.
    if (body.size() > 1 && body.front() == '+' && body[1] != '-' && body[1] != '+') body.remove_prefix(1);
    T value{};
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars stops at the first character it can't use, so "1.5x" yields 1.5 without an error;
    // comparing end with the end of the body rejects it. A value too large for T comes back
    // through ec.
    if (body.empty() || ec != std::errc() || end != body.data() + body.size()) Fail(what, text);
    return value;
}

// Parts past the first N are never parsed: with N = 2, "1,2,abc" gives (1, 2) and no error.
template <typename Vector, size_t N>
Vector ParseVector(std::string_view str, char split) {
    const std::vector<std::string_view> parts = SheetGenCommonFunc::Split(str, split);
    if (parts.size() < N) Fail("too few parts for a vector", str);
    Vector v;
    // Slots for z and w stay null unless the constexpr branches fill them, so a Vector without
    // those members still compiles. The loop below stops at N and never reaches a null slot.
    float* out[4] = {&v.x, &v.y, nullptr, nullptr};
    if constexpr (N >= 3) out[2] = &v.z;
    if constexpr (N >= 4) out[3] = &v.w;
    for (size_t i = 0; i < N; ++i) *out[i] = SheetGenCommonFunc::ParseFloat(parts[i]);
    return v;
}

template <typename Vector, size_t N>
std::vector<Vector> ParseVectorList(std::string_view str, char split1, char split2, bool skipEmpty) {
    std::vector<Vector> out;
    for (std::string_view item : SheetGenCommonFunc::Split(str, split1)) {
        // With skipping, "1,2;;3,4" gives two vectors and an empty cell gives an empty list.
        // Without it, an empty item reaches ParseVector as a single part and throws.
        if (skipEmpty && item.empty()) continue;
        out.push_back(ParseVector<Vector, N>(item, split2));
    }
    return out;
}

// For "1:10;2:20" the items are "1:10" and "2:20", and the result is {1: 10, 2: 20}. An empty cell
// still counts as one empty item, so it gives one entry with an empty or zero key and a default
// value.
template <typename K, typename V, typename KeyOf, typename ValueOf>
std::map<K, V> ParseMap(std::string_view str, char split1, char split2, KeyOf keyOf, ValueOf valueOf) {
    std::map<K, V> out;
    for (std::string_view item : SheetGenCommonFunc::Split(str, split1)) {
        const std::vector<std::string_view> parts = SheetGenCommonFunc::Split(item, split2);
        // Split returns at least one piece, so parts[0] exists even for an empty item.
        K key = keyOf(parts[0]);
        // A missing part and an empty one differ: with float values "5" gives 0, but "5:" hands an
        // empty text to ParseFloat, which throws.
        V value = parts.size() > 1 ? valueOf(parts[1]) : V{};
        // emplace leaves an existing key alone and reports false. The message uses the whole item
        // because key and value may have been moved from by then.
        if (!out.emplace(std::move(key), std::move(value)).second)
            Fail("a key occurs twice in the map", item);
    }
    return out;
}

// Accepts an empty key as 0, so "0:1;:2" holds the key 0 twice and throws.
int IntKey(std::string_view part) { return part.empty() ? 0 : SheetGenCommonFunc::ParseInt(part); }
// Copies the piece so that the map owns its text. Nothing is trimmed, so " a" and "a" are
// different keys.
std::string TextOf(std::string_view part) { return std::string(part); }

}  // namespace

// The pieces are views into `str` and must not outlive its characters. "1,,2" gives "1", "" and
// "2".
std::vector<std::string_view> SheetGenCommonFunc::Split(std::string_view str, char split) {
    std::vector<std::string_view> pieces;
    size_t begin = 0;
    for (;;) {
        const size_t at = str.find(split, begin);
        if (at == std::string_view::npos) {
            // After a trailing separator begin equals the length, which substr accepts, so "1,"
            // ends with an empty piece.
            pieces.push_back(str.substr(begin));
            return pieces;
        }
        pieces.push_back(str.substr(begin, at - begin));
        begin = at + 1;
    }
}

int SheetGenCommonFunc::ParseInt(std::string_view text) {
    if (const std::optional<int> value = text::ParseInt(text)) return *value;
    Fail("not an integer", text);
}

float SheetGenCommonFunc::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text, "not a number");
}

std::vector<int> SheetGenCommonFunc::GetListInt(std::string_view str, char split) {
    std::vector<int> out;
    // Tested before splitting, and against the whole cell: "null" inside a longer list is treated
    // as a number and does not mean empty.
    if (str == EmptyListMarker) return out;
    for (std::string_view piece : Split(str, split)) out.push_back(ParseInt(piece));
    return out;
}

// Has no marker for an empty list: both "null" and an empty cell throw here.
std::vector<float> SheetGenCommonFunc::GetListFloat(std::string_view str, char split) {
    std::vector<float> out;
    for (std::string_view piece : Split(str, split)) out.push_back(ParseFloat(piece));
    return out;
}

// An empty cell gives a list with one empty string, not an empty list.
std::vector<std::string> SheetGenCommonFunc::GetListString(std::string_view str, char split) {
    std::vector<std::string> out;
    for (std::string_view piece : Split(str, split)) out.emplace_back(piece);
    return out;
}

engine::Vector2 SheetGenCommonFunc::GetVector2(std::string_view str, char split) {
    return ParseVector<engine::Vector2, 2>(str, split);
}
engine::Vector3 SheetGenCommonFunc::GetVector3(std::string_view str, char split) {
    return ParseVector<engine::Vector3, 3>(str, split);
}
engine::Vector4 SheetGenCommonFunc::GetVector4(std::string_view str, char split) {
    return ParseVector<engine::Vector4, 4>(str, split);
}

std::vector<engine::Vector2> SheetGenCommonFunc::GetListVector2(std::string_view str, char split1,
                                                                char split2) {
    return ParseVectorList<engine::Vector2, 2>(str, split1, split2, true);
}
std::vector<engine::Vector3> SheetGenCommonFunc::GetListVector3(std::string_view str, char split1,
                                                                char split2) {
    return ParseVectorList<engine::Vector3, 3>(str, split1, split2, false);
}
std::vector<engine::Vector4> SheetGenCommonFunc::GetListVector4(std::string_view str, char split1,
                                                                char split2) {
    return ParseVectorList<engine::Vector4, 4>(str, split1, split2, false);
}

std::map<int, int> SheetGenCommonFunc::GetDictIntInt(std::string_view str, char split1, char split2) {
    return ParseMap<int, int>(str, split1, split2, IntKey, ParseInt);
}
std::map<int, float> SheetGenCommonFunc::GetDictIntFloat(std::string_view str, char split1, char split2) {
    return ParseMap<int, float>(str, split1, split2, IntKey, ParseFloat);
}
std::map<int, std::string> SheetGenCommonFunc::GetDictIntString(std::string_view str, char split1,
                                                                char split2) {
    return ParseMap<int, std::string>(str, split1, split2, IntKey, TextOf);
}
std::map<std::string, int> SheetGenCommonFunc::GetDictStringInt(std::string_view str, char split1,
                                                                char split2) {
    return ParseMap<std::string, int>(str, split1, split2, TextOf, ParseInt);
}
std::map<std::string, float> SheetGenCommonFunc::GetDictStringFloat(std::string_view str, char split1,
                                                                    char split2) {
    return ParseMap<std::string, float>(str, split1, split2, TextOf, ParseFloat);
}
std::map<std::string, std::string> SheetGenCommonFunc::GetDictStringString(std::string_view str, char split1,
                                                                           char split2) {
    return ParseMap<std::string, std::string>(str, split1, split2, TextOf, TextOf);
}
