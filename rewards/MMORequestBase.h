#pragma once
// Base of the reward service's requests: every request carries `uid` (device identifier and package
// identifier in the two-part key format) and `gameID`, then its own members, written as compact JSON in
// declaration order. Its URL is the service address (read from the module settings at the call) followed
// by the request's API name.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class MMORequestBase {
public:
    // "{0}" device identifier, "{1}" package identifier; also forms the task records' value keys.
    static constexpr std::string_view TwoPartKeyFormat = "{0}_{1}";
    // "{0}" the service address (ending in '/'), "{1}" the API name.
    static constexpr std::string_view URLFormat = "{0}{1}";

    // A member's value: a JSON string or a JSON number.
    using Value = std::variant<std::string, int64_t>;

    virtual ~MMORequestBase() = default;

    std::string uid;
    std::string gameID;

    virtual std::string_view APIName() const = 0;
    // The members in order, base members first.
    std::vector<std::pair<std::string_view, Value>> Members() const;
    std::string RequestJson() const;
    std::string RequestURL() const;

    // The two-part key format filled with `first` and `second`.
    static std::string TwoPartKey(std::string_view first, std::string_view second);

protected:
    MMORequestBase();
    // The request's own members, in declaration order.
    virtual void AddMembers(std::vector<std::pair<std::string_view, Value>>&) const {}
};
