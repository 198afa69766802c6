#pragma once
// Enums whose value names are known at run time: ENGINE_ENUM(Name, UnderlyingType, A = 0, B, C = 5).
// EnumName(value) gives the name ("" for an unnamed value), EnumParse gives the value back.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct EnumTable {
    std::vector<std::pair<long long, std::string>> entries;  // declaration order
    const std::string* NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;
};

namespace detail {
// Parses "A = 0, B, C = 5" (decimal or hex literals, optional sign) into a table.
EnumTable ParseEnumTable(const char* declaration);
}  // namespace detail

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) {
    { EnumTableOf(p) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableFor() {
    return EnumTableOf(static_cast<E*>(nullptr));
}

template <NamedEnum E>
std::string EnumName(E value) {
    const std::string* name = EnumTableFor<E>().NameOf(static_cast<long long>(value));
    return name ? *name : std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
bool EnumParse(std::string_view name, E& out) {
    auto v = EnumTableFor<E>().ValueOf(name);
    if (!v) return false;
    out = static_cast<E>(*v);
    return true;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& entry : EnumTableFor<E>().entries) out.push_back(static_cast<E>(entry.first));
    return out;
}

template <NamedEnum E>
bool EnumDefined(E value) {
    return EnumTableFor<E>().NameOf(static_cast<long long>(value)) != nullptr;
}

}  // namespace engine

// Declares `enum class Name : Under { ... }` and its run-time name table (found by argument-dependent
// lookup, so it works in any namespace).
#define ENGINE_ENUM(Name, Under, ...)                                                      \
    enum class Name : Under { __VA_ARGS__ };                                               \
    inline const ::engine::EnumTable& EnumTableOf(Name*) {                                \
        static const ::engine::EnumTable table = ::engine::detail::ParseEnumTable(#__VA_ARGS__); \
        return table;                                                                      \
    }
