#pragma once
// Base of the reward service's typed answers, read from the `data` member of the answer envelope.
// Members the record does not declare are ignored; missing ones keep their defaults; a member of the
// wrong JSON type, or a `data` that is not an object, makes the answer unreadable.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class MMORespondBase {
public:
    virtual ~MMORespondBase() = default;
    // False when the JSON does not have the record's shape.
    virtual bool Read(const nlohmann::json& data) = 0;

protected:
    // Each reads one member when present; false when it is present with another type.
    static bool ReadText(const nlohmann::json& data, std::string_view name, std::string& out);
    static bool ReadInt(const nlohmann::json& data, std::string_view name, int& out);
    static bool ReadInt64(const nlohmann::json& data, std::string_view name, int64_t& out);
};
