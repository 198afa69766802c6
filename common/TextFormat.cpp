#include "common/TextFormat.h"

#include <charconv>

namespace text {

namespace {

std::string_view Trim(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
        value.remove_suffix(1);
    return value;
}

}  // namespace

std::string Fill(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size());
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        if (open == std::string_view::npos) break;
        const size_t close = format.find('}', open + 1);
        if (close == std::string_view::npos) break;
        int index = -1;
        const std::string_view digits = format.substr(open + 1, close - open - 1);
        const char* end = digits.data() + digits.size();
        const bool numeric = !digits.empty() && std::from_chars(digits.data(), end, index).ptr == end;
        out.append(format.substr(at, open - at));
        if (numeric && index >= 0 && static_cast<size_t>(index) < args.size())
            out.append(*(args.begin() + index));
        else
            out.append(format.substr(open, close - open + 1));
        at = close + 1;
    }
    out.append(format.substr(at));
    return out;
}

std::vector<std::string> Split(std::string_view list, char separator) {
    std::vector<std::string> pieces;
    if (list.empty()) return pieces;
    size_t from = 0;
    while (true) {
        const size_t at = list.find(separator, from);
        pieces.emplace_back(Trim(list.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from)));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    int parsed = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
    if (value.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return parsed;
}

}  // namespace text
