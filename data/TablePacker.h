#pragma once
// Builds the packed tables file from its text sources: three tab-separated UTF-8 tables (GameData, Language,
// Level) are checked and written as the 4-byte prefix and the three tables that ConfigManager reads.
//
// Source form: the first line that is neither empty nor a comment ('#' first) names the columns, which
// must be the row fields (any order); every further such line is a row. A row may leave out trailing
// cells (they are empty). In a cell, \t, \n and \\ stand for a tab, a line break and a backslash.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameDataCfg.h"
#include "data/LanguageCfg.h"
#include "data/LevelCfg.h"

class DynamicPacket;

class TablePacker {
public:
    static constexpr std::string_view GameDataFileName = "GameData.tsv";
    static constexpr std::string_view LanguageFileName = "Language.tsv";
    static constexpr std::string_view LevelFileName = "Level.tsv";
    // Written before the first table; the loader skips it unread, so it only marks the file for people.
    static constexpr std::array<uint8_t, 4> Prefix = {'C', 'F', 'G', '1'};

    struct Tables {
        std::vector<GameDataCfg> mGameData;
        std::vector<LanguageCfg> mLanguage;
        std::vector<LevelCfg> mLevel;
    };

    // Each parser reads one source text; on bad input it returns false and `error` names the source, the
    // line and the fault.
    static bool ParseGameData(std::string_view text, std::string_view sourceName,
                              std::vector<GameDataCfg>& rows, std::string& error);
    static bool ParseLanguage(std::string_view text, std::string_view sourceName,
                              std::vector<LanguageCfg>& rows, std::string& error);
    static bool ParseLevel(std::string_view text, std::string_view sourceName, std::vector<LevelCfg>& rows,
                           std::string& error);

    // Reads and parses the three sources of `folder`.
    static bool ReadFolder(const std::filesystem::path& folder, Tables& tables, std::string& error);
    // Checks what links the tables: every level's TitleKey has a Language row.
    static bool Check(const Tables& tables, std::string& error);

    // The tables file: prefix, then GameData, Language and Level, rows in the given order.
    static std::vector<uint8_t> Pack(const Tables& tables);
    // An int32 byte count, then the UTF-8 bytes: the text form the loader reads.
    static void WriteText(DynamicPacket& packet, std::string_view text);
    static void WriteRow(DynamicPacket& packet, const GameDataCfg& row);
    static void WriteRow(DynamicPacket& packet, const LanguageCfg& row);
    static void WriteRow(DynamicPacket& packet, const LevelCfg& row);

    // Writes `bytes` to `file` through a temporary file and a rename, making the folder when needed.
    static bool WriteFile(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                          std::string& error);
    // Everything the build tool does: read, check, pack and write.
    static bool PackFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFile,
                           std::string& error);
};
