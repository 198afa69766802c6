#pragma once
// Loads the packed tables file: a 4-byte prefix, then the GameData, Language and Level tables, which it
// merges into their managers. Start-up calls LoadConfig once, before any screen opens; the file is
// fetched through an address made of the data folder and its name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class DynamicPacket;

class ConfigManager {
public:
    // The tables file the build writes into the built-assets folder.
    static constexpr std::string_view CfgDataFileName = "cfgdata.bytes";
    // Bytes before the first table; their content is not read.
    static constexpr size_t PrefixBytes = 4;
    // A larger file is refused rather than read into memory.
    static constexpr uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

    // The tables address: TablesUrlPrefix, the data folder, TablesUrlInfix, then the file name as given
    // (a name that starts with a folder keeps it). On a desktop it is a file address into the data folder.
    static constexpr std::string_view TablesUrlPrefix = "file://";
    static constexpr std::string_view TablesUrlInfix = "/";

    // Fetches the tables file named `cfgdatapath` through its address and merges its tables into the
    // managers: rows of keys already held replace them, new keys are added, nothing is removed. A file
    // that can't be read, is shorter than its prefix or ends inside a table is logged and leaves every
    // table unchanged. Returns whether the tables were loaded.
    static bool LoadConfig(std::string_view cfgdatapath);
    // The address LoadConfig fetches for `cfgdatapath`.
    static std::string TablesUrl(std::string_view cfgdatapath);
    // The same for a tables file already in memory (prefix included); `sourceName` names it in the log.
    static bool LoadConfigBytes(std::span<const uint8_t> fileBytes, std::string_view sourceName);

    // The folder LoadConfig reads from; GAME_BUILT_ASSET_DIR until set.
    static void SetDataFolder(std::string folder);
    static const std::string& DataFolder();

private:
    // The bytes at a tables address; the desktop way is a file read. Empty (logged) when it can't be read.
    static std::optional<std::vector<uint8_t>> FetchTablesFile(std::string_view url);
    // Reads the three tables in file order, then merges them; a failure throws before anything is merged.
    static void Deserialize(DynamicPacket& dynamicPacket);
};
