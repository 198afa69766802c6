/*
 * Text helpers that scan left to right and build new strings or numbers without shared state.
 * Split and ParseInt share one trimming rule, and bad input shows in the result, as unchanged text
 * or an empty optional, not as an exception.
 */
#include "common/TextFormat.h"

#include <charconv>

namespace text {

namespace {

// The C locale's white space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view value) {
    while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
    while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
    return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string Fill(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size());
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        if (open == std::string_view::npos) break;
        out.append(format.substr(at, open - at));
        // A mark is '{', digits, '}'; the index saturates past the argument count so long numbers stay.
        size_t end = open + 1;
        size_t index = 0;
        while (end < format.size() && IsDigit(format[end])) {
            // With two arguments, "{12345}" stops growing at 12, which is already past the last
            // index, so the number can't overflow and wrap round to a valid one.
            if (index <= args.size()) index = index * 10 + static_cast<size_t>(format[end] - '0');
            ++end;
        }
        if (end > open + 1 && end < format.size() && format[end] == '}' && index < args.size()) {
            out.append(*(args.begin() + index));
            at = end + 1;
        } else {
            // Only the brace is copied and the scan resumes right behind it, so a mark may start
            // at the next character: "{{0}" filled with "x" gives "{x".
            out.push_back('{');
            at = open + 1;
        }
    }
    if (at < format.size()) out.append(format.substr(at));
    return out;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // Searching on from behind the inserted text is what ends the loop when `to` contains `from`,
    // as in "a" replaced by "aa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> Split(std::string_view list, char separator) {
    std::vector<std::string> pieces;
    if (list.empty()) return pieces;
    size_t from = 0;
    while (true) {
        const size_t at = list.find(separator, from);
        // Empty pieces are kept, so positions stay meaningful: "a, ,b" gives "a", "" and "b", and
        // "a," gives "a" and "".
        pieces.emplace_back(Trim(list.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from)));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view value) {
    value = Trim(value);
    // from_chars reads a '-' but no '+'; a '+' takes the place of the sign, so "+-1" stays refused.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
        if (value.empty() || !IsDigit(value.front())) return std::nullopt;
    }
    int parsed = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
    // Stopping early counts as failure: "12.5" parses 12 but leaves `ptr` at the dot. A value too
    // large for int is reported through `ec`.
    if (value.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return parsed;
}

}  // namespace text
