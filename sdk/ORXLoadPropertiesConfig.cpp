/*
 * Picks the settings path for a channel, loads that file through ORXProperties and copies its
 * table into pairs for ORXLoadConfig to apply.
 */
#include "sdk/ORXLoadPropertiesConfig.h"

#include "engine/platform/Platform.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXProperties.h"

// GooglePlay gives "sdk_config/googleplay/orvik_config.properties"; every other channel gives
// "sdk_config/android/orvik_config.properties".
std::string ORXLoadPropertiesConfig::RelativePath(AppChannel _appChannel) {
    std::string path(Piece1);
    path.append(_appChannel == AppChannel::GooglePlay ? Piece3 : Piece2).append(Piece4).append(Piece5);
    return path;
}

std::vector<PlayerPrefPair> ORXLoadPropertiesConfig::GetOrvikConfig(AppChannel _appChannel) {
    return GetAllFromProperties(RelativePath(_appChannel));
}

std::vector<PlayerPrefPair> ORXLoadPropertiesConfig::GetAllFromProperties(const std::string& _configPath) {
    std::string base = engine::Platform::Get().DataPath().string() + "/";
    std::string full = base + _configPath;
    ORXDebugger::LogDebug(std::string(ReadLine) + _configPath + " (" + full + ")");
    auto table = ORXProperties::Load(full);
    std::vector<PlayerPrefPair> pairs;
    // A file that gave no table and one without entries are treated alike, with only a debug line,
    // so the caller simply applies nothing.
    if (!table || table->empty()) {
        ORXDebugger::LogDebug(std::string(EmptyLine) + full);
        return pairs;
    }
    for (const auto& [key, value] : *table) pairs.emplace_back(key, value);
    return pairs;
}
