/*
 * Turns a tables file name into live configuration rows. LoadConfig checks the name, builds the
 * address, fetches the bytes and hands them to LoadConfigBytes, which skips the prefix and decodes
 * the rest. Decoding fills temporary managers that are merged into the shared ones only after the
 * whole file has been accepted. Each failing step logs its reason and ends the load with false.
 */
#include "data/ConfigManager.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "data/DynamicPacket.h"
#include "data/GameDataCfgMgr.h"
#include "data/LanguageCfgMgr.h"
#include "data/LevelCfgMgr.h"
#include "engine/core/Log.h"
#include "BuildPaths.h"

namespace {

constexpr std::string_view LogBadName = "ConfigManager: refused tables file name ";
constexpr std::string_view LogNoFile = "ConfigManager: cannot read tables file ";
constexpr std::string_view LogNotAFile = "ConfigManager: tables address is not a file address: ";
constexpr std::string_view LogTooLarge = "ConfigManager: tables file too large ";
constexpr std::string_view LogTooShort = "ConfigManager: tables file shorter than its prefix ";
constexpr std::string_view LogBadTables = "ConfigManager: tables file is damaged, tables unchanged ";
constexpr std::string_view LogLoaded = "ConfigManager: loaded tables file ";

// A function-local static is built on first use, so the folder can be read or set even during
// static initialisation.
std::string& DataFolderStorage() {
    static std::string folder = GAME_BUILT_ASSET_DIR;
    return folder;
}

// The name is one of the game's own constants, but it still must not lead out of the data folder.
bool IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        // Whole segments are compared, with both slash kinds as separators: "a/../b" is refused,
        // while "a..b" passes because its dots are only part of a name.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void ConfigManager::SetDataFolder(std::string folder) { DataFolderStorage() = std::move(folder); }

const std::string& ConfigManager::DataFolder() { return DataFolderStorage(); }

std::string ConfigManager::TablesUrl(std::string_view cfgdatapath) {
    // Plain concatenation: a name that already starts with a folder still lands inside the data folder.
    std::string url(TablesUrlPrefix);
    url += DataFolder();
    url += TablesUrlInfix;
    url += cfgdatapath;
    return url;
}

std::optional<std::vector<uint8_t>> ConfigManager::FetchTablesFile(std::string_view url) {
    if (!url.starts_with(TablesUrlPrefix)) {
        engine::Log::Format(engine::LogLevel::Error, LogNotAFile, url);
        return std::nullopt;
    }
    const std::string path(url.substr(TablesUrlPrefix.size()));
    std::error_code error;
    // The overload with an error code reports a missing file without throwing, so it ends in a log
    // line and an empty result.
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        engine::Log::Format(engine::LogLevel::Error, LogNoFile, path, ": ", error.message());
        return std::nullopt;
    }
    // Checked before the buffer is allocated, since the buffer takes its size from this number.
    if (size > MaxFileBytes) {
        engine::Log::Format(engine::LogLevel::Error, LogTooLarge, path, " (", size, " bytes)");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A read that delivers fewer bytes than the measured size also fails here, so a partly filled
    // buffer is never returned. An empty file does pass, and LoadConfigBytes then refuses it as
    // shorter than the prefix.
    if (!file ||
        !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        engine::Log::Format(engine::LogLevel::Error, LogNoFile, path);
        return std::nullopt;
    }
    return bytes;
}

bool ConfigManager::LoadConfig(std::string_view cfgdatapath) {
    if (!IsSafeName(cfgdatapath)) {
        engine::Log::Format(engine::LogLevel::Error, LogBadName, '"', cfgdatapath, '"');
        return false;
    }
    const std::string url = TablesUrl(cfgdatapath);
    std::optional<std::vector<uint8_t>> bytes = FetchTablesFile(url);
    if (!bytes) return false;
    return LoadConfigBytes(*bytes, url);
}

bool ConfigManager::LoadConfigBytes(std::span<const uint8_t> fileBytes, std::string_view sourceName) {
    if (fileBytes.size() < PrefixBytes) {
        engine::Log::Format(engine::LogLevel::Error, LogTooShort, sourceName, " (", fileBytes.size(),
                            " bytes)");
        return false;
    }
    // The packet starts behind the prefix, so its positions are 4 lower than file offsets; the
    // error log adds the prefix back, turning position 10 into offset 14.
    DynamicPacket packet(fileBytes.subspan(PrefixBytes));
    try {
        Deserialize(packet);
    } catch (const std::exception& e) {
        engine::Log::Format(engine::LogLevel::Error, LogBadTables, sourceName, ": ", e.what(),
                            " (first bad byte at offset ",
                            PrefixBytes + static_cast<size_t>(packet.PackGetPosition()), ")");
        return false;
    }
    engine::Log::Format(engine::LogLevel::Info, LogLoaded, sourceName);
    return true;
}

void ConfigManager::Deserialize(DynamicPacket& dynamicPacket) {
    // Read into fresh managers first so that a damaged file changes none of the live tables.
    GameDataCfgMgr gameData;
    LanguageCfgMgr language;
    LevelCfgMgr level;
    // The three calls share one read position, each table starting where the previous one stopped,
    // so their order must match the order in the file.
    gameData.Deserialize(dynamicPacket);
    language.Deserialize(dynamicPacket);
    level.Deserialize(dynamicPacket);
    // The file must decode whole: bytes after the last table mean it is not a tables file of ours (the
    // position stays at the first of them for the log).
    const int64_t end = dynamicPacket.PackGetPosition();
    // If the tables end at position 90 of 100, the load is refused with "10 bytes after the last
    // table" and the temporary managers are dropped.
    if (end != dynamicPacket.PackGetLength())
        throw PacketError(PacketErrorKind::Format,
                          std::to_string(dynamicPacket.PackGetLength() - end) + " bytes after the last table");
    // The live tables change only from here on, after all three have been read and the length has
    // matched.
    GameDataCfgMgr::Instance().Merge(std::move(gameData));
    LanguageCfgMgr::Instance().Merge(std::move(language));
    LevelCfgMgr::Instance().Merge(std::move(level));
}
