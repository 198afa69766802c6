#pragma once
// Loads the packed tables file: a 4-byte prefix, then the GameData, Language and Level tables, which it
// merges into their managers. Start-up calls LoadConfig once, before any screen opens.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class DynamicPacket;

class ConfigManager {
public:
    // The tables file the build writes into the built-assets folder.
    static constexpr std::string_view CfgDataFileName = "cfgdata.bytes";
    // Bytes before the first table; their content is not read.
    static constexpr size_t PrefixBytes = 4;
    // A larger file is refused rather than read into memory.
    static constexpr uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

    // Reads the tables file named `cfgdatapath` from the data folder and merges its tables into the managers:
    // rows of keys already held replace them, new keys are added, nothing is removed. A file that can't be
    // read, is shorter than its prefix or ends inside a table is logged and leaves every table unchanged.
    // Returns whether the tables were loaded.
    static bool LoadConfig(std::string_view cfgdatapath);
    // The same for a tables file already in memory (prefix included); `sourceName` names it in the log.
    static bool LoadConfigBytes(std::span<const uint8_t> fileBytes, std::string_view sourceName);

    // The folder LoadConfig reads from; GAME_BUILT_ASSET_DIR until set.
    static void SetDataFolder(std::string folder);
    static const std::string& DataFolder();

private:
    // Reads the three tables in file order, then merges them; a failure throws before anything is merged.
    static void Deserialize(DynamicPacket& dynamicPacket);
};
