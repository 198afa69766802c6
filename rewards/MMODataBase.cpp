#include "rewards/MMODataBase.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace {
const nlohmann::json* Member(const nlohmann::json& row, std::string_view name) {
    auto it = row.find(name);
    return it == row.end() || it->is_null() ? nullptr : &*it;
}
}  // namespace

bool MMODataBase::ReadInt(const nlohmann::json& row, std::string_view name, int& out) {
    const nlohmann::json* v = Member(row, name);
    if (!v) return true;
    if (!v->is_number_integer()) return false;
    const auto n = v->get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
}

bool MMODataBase::ReadFloat(const nlohmann::json& row, std::string_view name, float& out) {
    const nlohmann::json* v = Member(row, name);
    if (!v) return true;
    if (!v->is_number()) return false;
    out = v->get<float>();
    return true;
}

bool MMODataBase::ReadText(const nlohmann::json& row, std::string_view name, std::string& out) {
    const nlohmann::json* v = Member(row, name);
    if (!v) return true;
    if (!v->is_string()) return false;
    out = v->get<std::string>();
    return true;
}
