#pragma once
// The SDK's Android settings file: a properties file under the application's data folder, in a folder
// chosen by the distribution channel.
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerPrefPair.h"
#include "sdk/ORXSDKEnums.h"

class ORXLoadPropertiesConfig {
public:
    static constexpr std::string_view Piece1 = "sdk_config/";
    static constexpr std::string_view Piece2 = "android/";
    static constexpr std::string_view Piece3 = "googleplay/";
    static constexpr std::string_view Piece4 = "orvik_config";
    static constexpr std::string_view Piece5 = ".properties";
    static constexpr std::string_view ReadLine = "SDK config: reading ";
    static constexpr std::string_view EmptyLine = "SDK config: no settings in ";

    // The relative path for `_appChannel`, then its pairs.
    static std::string RelativePath(AppChannel _appChannel);
    static std::vector<PlayerPrefPair> GetOrvikConfig(AppChannel _appChannel);
    // The pairs of the file at the data folder + `_configPath`; empty when it is unreadable or empty.
    static std::vector<PlayerPrefPair> GetAllFromProperties(const std::string& _configPath);
};
