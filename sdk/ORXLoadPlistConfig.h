#pragma once
// The SDK's settings file on the other platform: a property list (binary or XML) per region under the
// application's data folder, whose top-level dictionary gives the pairs.
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerPrefPair.h"

class ORXLoadPlistConfig {
public:
    static constexpr std::string_view FolderPiece = "/sdk_config/ios/";
    static constexpr std::string_view Separator = "/";
    static constexpr std::string_view Extension = ".plist";
    static constexpr std::string_view MissingText = " : SDK property list not found";
    static constexpr std::string_view MalformedText = " : SDK property list is not a dictionary";

    static std::vector<PlayerPrefPair> GetOrvikConfig(const std::string& _configFile, const std::string& region);
    // Pairs in dictionary order: reals as float, integers as int64, booleans as bool, texts as text, other
    // values as their XML text. A missing or malformed file gives no pairs and one error line.
    static std::vector<PlayerPrefPair> GetAllFromPlist(const std::string& _configPath);
};
