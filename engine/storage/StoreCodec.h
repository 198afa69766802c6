#pragma once
// How typed values become JSON in the stores. StoreCodec<T> handles numbers, bools, texts, enums (named
// enums by name), std::vector, std::map / std::unordered_map (text, integer and enum keys become object
// keys), std::optional, nlohmann::json, records with `void ToJson(nlohmann::json&) const` and
// `FromJson(const nlohmann::json&)` members, records that list their fields once (FieldListRecord, below;
// a record that also has ToJson/FromJson is stored through those, so a base can add fields of its own),
// and any type nlohmann can convert (to_json/from_json found by
// argument-dependent lookup). Specialise StoreCodec<T> (Write/Read) or StoreKeyCodec<K> for other types.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace engine {

template <typename T>
struct StoreCodec;
template <typename K>
struct StoreKeyCodec;

namespace storage_detail {

template <typename T>
concept JsonRecord = requires(const T& constValue, T& value, nlohmann::json& out, const nlohmann::json& in) {
    constValue.ToJson(out);
    value.FromJson(in);
};

// A record that lists its fields once, for the save store and for designer data alike:
//     template <typename Self, typename Field>
//     static void StoreFields(Self& self, Field&& field) { field("Key", self.Key); ... }
// Written as an object of those fields; read field by field (see ReadRecordField).
template <typename T>
concept FieldListRecord = requires(T& value, const T& constValue) {
    T::StoreFields(value, [](std::string_view, auto&) {});
    T::StoreFields(constValue, [](std::string_view, const auto&) {});
};

template <typename T>
concept NlohmannConvertible = requires(const T& constValue, T& value, nlohmann::json& j) {
    j = constValue;
    j.template get_to<T>(value);
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
concept Integer = std::is_integral_v<T> && !std::same_as<T, bool>;

// Reads a JSON integer into T when it fits.
template <Integer T>
bool ReadInteger(const nlohmann::json& in, T& out) {
    if (in.is_number_unsigned()) {
        auto v = in.get<std::uint64_t>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (in.is_number_integer()) {
        auto v = in.get<std::int64_t>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

template <Integer T>
bool ParseInteger(std::string_view text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && !text.empty();
}

// Floats are written as the double nearest to their shortest decimal form, so 0.1f is stored as 0.1 and
// still reads back as exactly 0.1f.
inline double FloatForJson(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return static_cast<double>(value);
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

// A float that is infinite or not a number: never stored (JSON has no form for it, and it would come
// back as null). Other types are always finite.
template <typename T>
bool IsNonFinite(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return !std::isfinite(value);
    else
        return false;
}

}  // namespace storage_detail

// Writes a field of a record object; the counterpart of ReadField. For use inside ToJson. A field holding
// a float that is not finite is left out (logged), so it reads back as its default and the rest is kept.
template <typename T>
void WriteField(nlohmann::json& record, std::string_view name, const T& value) {
    if (storage_detail::IsNonFinite(value)) {
        Log::Format(LogLevel::Error, "stored field '", name, "' is not a finite number; left out");
        return;
    }
    StoreCodec<T>::Write(record[std::string(name)], value);
}

// Reads a field of a record object. A missing field, or one of another type, leaves `value` as it was
// and gives false. For use inside FromJson.
template <typename T>
bool ReadField(const nlohmann::json& record, std::string_view name, T& value) {
    if (!record.is_object()) return false;
    auto it = record.find(name);
    if (it == record.end()) return false;
    if constexpr (std::is_default_constructible_v<T>) {
        T decoded{};
        if (!StoreCodec<T>::Read(*it, decoded)) return false;
        value = std::move(decoded);
        return true;
    } else {
        return StoreCodec<T>::Read(*it, value);
    }
}

namespace storage_detail {
// Fields of records that could not be read and kept their defaults, counted on this thread so that the
// record's owner can tell a partly read record from a whole one.
inline int& DefaultedFieldCount() {
    thread_local int count = 0;
    return count;
}
}  // namespace storage_detail

// Reads one field of a record so that the others still load: a missing field keeps `value`; one present
// with a value that can't be read keeps it too, is logged by name and counted (DefaultedFieldCount).
template <typename T>
void ReadRecordField(const nlohmann::json& record, std::string_view name, T& value) {
    if (!record.is_object() || !record.contains(name)) return;
    if (ReadField(record, name, value)) return;
    ++storage_detail::DefaultedFieldCount();
    Log::Format(LogLevel::Error, "stored field '", name, "' can't be read; it keeps its default");
}

template <typename T>
struct StoreCodec {
    static void Write(nlohmann::json& out, const T& value) {
        using namespace storage_detail;
        if constexpr (std::same_as<T, nlohmann::json>) {
            out = value;
        } else if constexpr (std::same_as<T, bool>) {
            out = value;
        } else if constexpr (Integer<T>) {
            out = value;
        } else if constexpr (std::is_floating_point_v<T>) {
            // Map entries and record fields leave such a value out before they get here.
            if (!std::isfinite(value)) throw std::domain_error("a number that is not finite can't be stored");
            if constexpr (std::same_as<T, float>)
                out = FloatForJson(value);
            else
                out = static_cast<double>(value);
        } else if constexpr (std::same_as<T, std::string>) {
            out = value;
        } else if constexpr (std::is_enum_v<T>) {
            if constexpr (NamedEnum<T>) {
                if (EnumDefined(value)) {
                    out = EnumName(value);
                    return;
                }
            }
            out = static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (IsOptional<T>::value) {
            if (value)
                StoreCodec<typename T::value_type>::Write(out, *value);
            else
                out = nullptr;
        } else if constexpr (IsVector<T>::value) {
            out = nlohmann::json::array();
            for (const auto& item : value) {
                out.push_back(nullptr);
                StoreCodec<typename T::value_type>::Write(out.back(), item);
            }
        } else if constexpr (IsMap<T>::value) {
            out = nlohmann::json::object();
            for (const auto& [key, item] : value) {
                const std::string text = StoreKeyCodec<typename T::key_type>::Write(key);
                if (IsNonFinite(item)) {
                    Log::Format(LogLevel::Error, "stored entry '", text, "' is not a finite number; left out");
                    continue;
                }
                StoreCodec<typename T::mapped_type>::Write(out[text], item);
            }
        } else if constexpr (JsonRecord<T>) {
            out = nlohmann::json::object();
            value.ToJson(out);
        } else if constexpr (FieldListRecord<T>) {
            out = nlohmann::json::object();
            T::StoreFields(value, [&out](std::string_view name, const auto& field) { WriteField(out, name, field); });
        } else if constexpr (NlohmannConvertible<T>) {
            out = value;
        } else {
            static_assert(sizeof(T) == 0, "StoreCodec: no way to store this type; give it ToJson/FromJson");
        }
    }

    // Fills `value` from `in`; false when `in` does not hold a T (value may then be partly filled).
    static bool Read(const nlohmann::json& in, T& value) {
        using namespace storage_detail;
        if constexpr (std::same_as<T, nlohmann::json>) {
            value = in;
            return true;
        } else if constexpr (std::same_as<T, bool>) {
            if (!in.is_boolean()) return false;
            value = in.get<bool>();
            return true;
        } else if constexpr (Integer<T>) {
            return ReadInteger(in, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!in.is_number()) return false;
            // Out of range for T (1e308 as a float) would read as infinity: refused like any wrong value.
            const auto read = static_cast<T>(in.get<double>());
            if (!std::isfinite(read)) return false;
            value = read;
            return true;
        } else if constexpr (std::same_as<T, std::string>) {
            if (!in.is_string()) return false;
            value = in.get_ref<const std::string&>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            using Under = std::underlying_type_t<T>;
            if constexpr (NamedEnum<T>) {
                if (in.is_string()) return EnumParse(in.get_ref<const std::string&>(), value);
            }
            Under number{};
            if (!ReadInteger(in, number)) return false;
            value = static_cast<T>(number);
            return true;
        } else if constexpr (IsOptional<T>::value) {
            if (in.is_null()) {
                value.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!StoreCodec<typename T::value_type>::Read(in, inner)) return false;
            value = std::move(inner);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!in.is_array()) return false;
            value.clear();
            value.reserve(in.size());
            for (const auto& item : in) {
                typename T::value_type decoded{};
                if (!StoreCodec<typename T::value_type>::Read(item, decoded)) return false;
                value.push_back(std::move(decoded));
            }
            return true;
        } else if constexpr (IsMap<T>::value) {
            if (!in.is_object()) return false;
            value.clear();
            // One entry that does not read (an unknown key, a wrong value) is left out, logged and counted
            // like a defaulted field; every other entry is kept.
            for (const auto& [text, item] : in.items()) {
                typename T::key_type key{};
                typename T::mapped_type decoded{};
                if (!StoreKeyCodec<typename T::key_type>::Read(text, key) ||
                    !StoreCodec<typename T::mapped_type>::Read(item, decoded)) {
                    ++DefaultedFieldCount();
                    Log::Format(LogLevel::Error, "stored entry '", text, "' can't be read; left out");
                    continue;
                }
                value.insert_or_assign(std::move(key), std::move(decoded));
            }
            return true;
        } else if constexpr (JsonRecord<T>) {
            if (!in.is_object()) return false;
            if constexpr (std::same_as<decltype(value.FromJson(in)), bool>) {
                return value.FromJson(in);
            } else {
                value.FromJson(in);
                return true;
            }
        } else if constexpr (FieldListRecord<T>) {
            if (!in.is_object()) return false;
            T::StoreFields(value, [&in](std::string_view name, auto& field) { ReadRecordField(in, name, field); });
            return true;
        } else if constexpr (NlohmannConvertible<T>) {
            in.get_to(value);  // throws on a mismatch; the stores catch it
            return true;
        } else {
            static_assert(sizeof(T) == 0, "StoreCodec: no way to load this type; give it ToJson/FromJson");
        }
    }
};

// How a map key becomes a JSON object key: texts as they are, integers in decimal, named enums by name
// (an unnamed value in decimal), other enums by their number.
template <typename K>
struct StoreKeyCodec {
    static std::string Write(const K& key) {
        using namespace storage_detail;
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::string(std::string_view(key));
        } else if constexpr (std::is_enum_v<K>) {
            if constexpr (NamedEnum<K>) {
                if (EnumDefined(key)) return EnumName(key);
            }
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else if constexpr (Integer<K>) {
            return std::to_string(key);
        } else {
            static_assert(sizeof(K) == 0, "StoreKeyCodec: map keys must be texts, integers or enums");
        }
    }

    static bool Read(std::string_view text, K& key) {
        using namespace storage_detail;
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            key = K(text);
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            if constexpr (NamedEnum<K>) {
                if (EnumParse(text, key)) return true;
            }
            std::underlying_type_t<K> number{};
            if (!ParseInteger(text, number)) return false;
            key = static_cast<K>(number);
            return true;
        } else if constexpr (Integer<K>) {
            return ParseInteger(text, key);
        } else {
            static_assert(sizeof(K) == 0, "StoreKeyCodec: map keys must be texts, integers or enums");
        }
    }
};

}  // namespace engine
