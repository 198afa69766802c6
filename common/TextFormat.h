#pragma once
// Small text helpers every game folder shares: filling "{N}" placeholders, replacing a piece everywhere,
// splitting separated lists and reading whole numbers, all in the C locale and without throwing.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// `format` with every "{0}" replaced by args[0], "{1}" by args[1], and so on, in one pass (a filled-in
// value is never read for marks). A mark whose number has no argument, any other brace, and a text
// without marks stay as they are.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> args);

// `text` with every occurrence of `from` replaced by `to`, left to right, without rescanning what was put
// in; an empty `from` changes nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// `list` cut at every `separator`; each piece trimmed of white space. An empty text gives no pieces.
std::vector<std::string> Split(std::string_view list, char separator = ',');

// The whole text as a decimal integer: white space around it and one sign allowed; nothing for any other
// text (empty, decimals, exponents, hex, digit groups, a second sign) or a value out of range.
std::optional<int> ParseInt(std::string_view value);

}  // namespace text
