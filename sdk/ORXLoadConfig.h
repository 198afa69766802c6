#pragma once
// Applies the SDK's settings file to StaticStringsKey: the properties file of the Android build (for a
// channel; GW002, the default, is not Google Play) or the property list of the other platform. Keys match
// the recognised names case-insensitively. Applied values are logged masked (they hold app keys).
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerPrefPair.h"
#include "sdk/ORXSDKEnums.h"

class ORXLoadConfig {
public:
    static constexpr std::string_view PlistFileName = "OrvikConfig";
    static constexpr std::string_view PlistRegion = "GB";
    // The channel GW002 of the Android build reads the non-Google-Play settings.
    static constexpr AppChannel DefaultChannel = AppChannel::None;
    static constexpr std::string_view StartLine = "SDK config: applying settings";
    static constexpr std::string_view PairSeparator = " = ";
    static constexpr std::string_view EndLine = "SDK config: settings applied";

    static void LoadSDKConfig();
    // The value of `_key` (exact match) in the settings for `_appChannel`, which are also applied.
    static std::string GetConfigByKey(const std::string& _key, AppChannel _appChannel);
    static void ParseAndroidConfig(AppChannel _appChannel);
    static void ParseAndroidConfig();

    // The masked form of a setting in the log: its first two characters at most.
    static std::string Mask(std::string_view value);
    static void ParseiOSConfig();
    static void ParseConfigsInner(const std::vector<PlayerPrefPair>& pairs);
};
