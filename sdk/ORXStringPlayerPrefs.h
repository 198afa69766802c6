#pragma once
// The prefix of every preferences key the SDK bridge writes.
#include <string_view>

class ORXStringPlayerPrefs {
public:
    static constexpr std::string_view PrefsKeyPrefix = "Orvik_";
};
