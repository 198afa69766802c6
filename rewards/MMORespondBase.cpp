/*
 * Reads single members of an answer for the derived records. Both integer readers share one
 * template, which checks the range of the target type before it writes, so a refused value leaves
 * the output unchanged.
 */
#include "rewards/MMORespondBase.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {
// Null for a missing member and for a JSON null alike, so the readers treat both as absent and
// keep the default.
const nlohmann::json* Member(const nlohmann::json& data, std::string_view name) {
    auto it = data.find(name);
    return it == data.end() || it->is_null() ? nullptr : &*it;
}

template <typename T>
bool ReadInteger(const nlohmann::json& data, std::string_view name, T& out) {
    const nlohmann::json* value = Member(data, name);
    if (!value) return true;
    // The parser stores non-negative integers as unsigned. Comparing them as uint64_t keeps values
    // above the int64_t range from turning negative; for int, 3000000000 is refused.
    if (value->is_number_unsigned()) {
        const auto v = value->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    // Fractions end here: even 3.0 is a float to the parser and is refused.
    if (!value->is_number_integer()) return false;
    const auto v = value->get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
    return true;
}
}  // namespace

bool MMORespondBase::ReadText(const nlohmann::json& data, std::string_view name, std::string& out) {
    const nlohmann::json* value = Member(data, name);
    if (!value) return true;
    if (!value->is_string()) return false;
    out = value->get<std::string>();
    return true;
}

bool MMORespondBase::ReadInt(const nlohmann::json& data, std::string_view name, int& out) {
    return ReadInteger(data, name, out);
}

bool MMORespondBase::ReadInt64(const nlohmann::json& data, std::string_view name, int64_t& out) {
    return ReadInteger(data, name, out);
}
