#pragma once
// One message of the message centre: a name and a value of any kind, both fixed when it is made.
#include <any>
#include <string>
#include <utility>

class KeyValuesUpdate {
public:
    KeyValuesUpdate(std::string key, std::any valueObj) : mKey(std::move(key)), mValue(std::move(valueObj)) {}

    const std::string& Key() const { return mKey; }
    const std::any& Value() const { return mValue; }

private:
    std::string mKey;
    std::any mValue;
};
