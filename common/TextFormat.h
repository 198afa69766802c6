#pragma once
// Small text helpers every game folder shares: filling "{N}" placeholders, splitting comma lists and
// reading whole numbers, all in the C locale and without throwing.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// `format` with every "{0}" replaced by args[0], "{1}" by args[1], and so on. A mark whose number has
// no argument, and a text without marks, stay as they are.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> args);

// `list` cut at every `separator`; each piece trimmed of spaces. An empty text gives no pieces.
std::vector<std::string> Split(std::string_view list, char separator = ',');

// The whole text (spaces around it allowed) as a decimal integer; nothing for any other text or a value
// out of range.
std::optional<int> ParseInt(std::string_view value);

}  // namespace text
