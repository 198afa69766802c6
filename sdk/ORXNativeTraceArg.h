#pragma once
// One argument of a back-end call as the no-device back-end's trace hook sees it: a view of the value,
// made without copying, turned into text only by a hook that wants it (strings as they are, numbers in
// the C locale, enums as their integer wire form, listener objects as "proxy" or "null").
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "sdk/ORXSDKEnums.h"

class ORXNativeTraceArg {
public:
    enum class Kind { Text, Int, Float, Bool, Proxy, Keys, Map };

    ORXNativeTraceArg(const std::string& v) : mKind(Kind::Text), mText(v) {}
    ORXNativeTraceArg(int v) : mKind(Kind::Int), mInt(v) {}
    ORXNativeTraceArg(float v) : mKind(Kind::Float), mFloat(v) {}
    ORXNativeTraceArg(bool v) : mKind(Kind::Bool), mFlag(v) {}
    template <typename E>
    requires std::is_enum_v<E>
    ORXNativeTraceArg(E v) : mKind(Kind::Int), mInt(static_cast<int>(v)) {}
    template <typename P>
    ORXNativeTraceArg(const std::shared_ptr<P>& p) : mKind(Kind::Proxy), mFlag(p != nullptr) {}
    ORXNativeTraceArg(const std::vector<FunctionType>& keys) : mKind(Kind::Keys), mKeys(&keys) {}
    ORXNativeTraceArg(const std::map<std::string, std::string>& map) : mKind(Kind::Map), mMap(&map) {}

    Kind kind() const { return mKind; }
    // Keys joined with '+', maps as {k=v,k=v}.
    std::string ToText() const;

private:
    Kind mKind;
    std::string_view mText;
    int mInt = 0;
    float mFloat = 0;
    bool mFlag = false;
    const std::vector<FunctionType>* mKeys = nullptr;
    const std::map<std::string, std::string>* mMap = nullptr;
};
