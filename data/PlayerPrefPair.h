#pragma once
// A key and an untyped value: one entry of what the SDK's configuration-file readers return.
#include <any>
#include <string>
#include <utility>

class PlayerPrefPair {
public:
    std::string Key;
    std::any Value;

    PlayerPrefPair() = default;
    PlayerPrefPair(std::string key, std::any value) : Key(std::move(key)), Value(std::move(value)) {}
};
