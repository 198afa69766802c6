/*
 * Turns the text tables into the bytes of one binary file, stopping at the first fault. PackFolder
 * drives it: ReadFolder parses the three sources, Check compares them with each other, Pack lays
 * out the bytes and WriteFile puts them in place. The three parsers share ReadSheet, which hands
 * back cells in the order of the parser's own `columns` array, so the numeric cell indexes in a
 * parser are positions in that array, not in the source. Input and file faults come back as false
 * with a message built by Fail; a text too long for its count is thrown from Pack as a
 * PacketError.
 */
#include "data/TablePacker.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "common/TextFormat.h"
#include "data/DynamicPacket.h"
#include "data/TextEncoding.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view TemporarySuffix = ".tmp";

// One row of a source, its cells in the order of the expected columns.
struct SourceRow {
    // Counted from 1. Kept so that the parsers can still name the line after the whole sheet has
    // been read.
    int line = 0;
    std::vector<std::string> cells;
};

bool Fail(std::string& error, std::string_view sourceName, int line, std::string_view message) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << sourceName;
    if (line > 0) out << ':' << line;
    out << ": " << message;
    error = out.str();
    return false;
}

// The cells are views into `line`, so they last only as long as the source text. N tabs give N + 1
// cells, empty ones included: two tabs between a and b give "a", "" and "b". The split runs before
// Unescape, so a tab written as an escape stays inside its cell.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// On a fault `out` holds the part decoded so far and `fault` the reason; the caller adds source
// and line.
bool Unescape(std::string_view cell, std::string& out, std::string& fault) {
    out.clear();
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out.push_back(cell[i]);
            continue;
        }
        // Tested before the next character is read, which would otherwise lie past the end of the
        // cell.
        if (i + 1 == cell.size()) {
            fault = "a cell ends with a lone backslash";
            return false;
        }
        // Stepping over the escaped character here keeps it from being read again: two backslashes
        // and an n give one backslash and the letter n, not a line break.
        const char next = cell[++i];
        if (next == 't') {
            out.push_back('\t');
        } else if (next == 'n') {
            out.push_back('\n');
        } else if (next == '\\') {
            out.push_back('\\');
        } else {
            fault = std::string("unknown escape \\") + next;
            return false;
        }
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads a source into rows whose cells follow `columns`.
bool ReadSheet(std::string_view text, std::string_view sourceName, std::span<const std::string_view> columns,
               std::vector<SourceRow>& rows, std::string& error) {
    // Left in place, the mark would become part of the first column name, which would then be
    // refused as unknown.
    if (text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());
    std::vector<int> columnOf;  // source column -> expected column
    bool haveHeader = false;
    int lineNumber = 0;
    size_t start = 0;
    // A line break at the very end of the text starts no further line, since `start` then equals
    // the size.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so reported numbers match what a
        // text editor shows.
        ++lineNumber;
        // Files with Windows line ends would otherwise carry a carriage return in the last cell or
        // column name.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Checked ahead of the skip below, so comment lines must be valid UTF-8 too.
        if (!TextEncoding::IsValidUtf8(line)) return Fail(error, sourceName, lineNumber, "not valid UTF-8");
        if (line.empty() || line.front() == '#') continue;

        const std::vector<std::string_view> cells = SplitTabs(line);
        // Column names are compared exactly as written, without unescaping or trimming.
        if (!haveHeader) {
            haveHeader = true;
            std::vector<bool> seen(columns.size(), false);
            for (std::string_view name : cells) {
                size_t index = 0;
                while (index < columns.size() && columns[index] != name) ++index;
                if (index == columns.size())
                    return Fail(error, sourceName, lineNumber,
                                "unknown column \"" + std::string(name) + "\"");
                if (seen[index])
                    return Fail(error, sourceName, lineNumber,
                                "column \"" + std::string(name) + "\" repeated");
                seen[index] = true;
                // For the Level columns, a header starting with AssetName and then LevelID makes
                // columnOf start with 1, 0.
                columnOf.push_back(static_cast<int>(index));
            }
            // Unknown and repeated names are already refused, so once this loop passes columnOf
            // holds each expected column exactly once.
            for (size_t i = 0; i < columns.size(); ++i)
                if (!seen[i])
                    return Fail(error, sourceName, lineNumber,
                                "missing column \"" + std::string(columns[i]) + "\"");
            continue;
        }
        // Also keeps the columnOf[i] look-up below in range.
        if (cells.size() > columnOf.size())
            return Fail(error, sourceName, lineNumber, "more cells than columns");
        SourceRow row;
        row.line = lineNumber;
        // Sized to the full column count up front, so the parsers can index every column even when
        // the row was cut short.
        row.cells.resize(columns.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            std::string fault;
            if (!Unescape(cells[i], row.cells[static_cast<size_t>(columnOf[i])], fault))
                return Fail(error, sourceName, lineNumber, fault);
        }
        rows.push_back(std::move(row));
    }
    // Reached with an empty text or one made only of blank lines and comments.
    if (!haveHeader) return Fail(error, sourceName, 0, "no header line");
    return true;
}

// `out` keeps its value when the cell does not parse.
bool ParseInt32(std::string_view cell, int32_t& out) {
    const std::optional<int> value = text::ParseInt(cell);
    if (value) out = *value;
    return value.has_value();
}

// Works on the unescaped key, so a blank written as an escape at either end is refused as well.
bool CheckTextKey(std::string_view key, std::string_view sourceName, int line, std::string& error) {
    // Must come first: front and back need a key with at least one character.
    if (key.empty()) return Fail(error, sourceName, line, "empty key");
    if (IsBlank(key.front()) || IsBlank(key.back()))
        return Fail(error, sourceName, line, "key \"" + std::string(key) + "\" has blanks at an end");
    return true;
}

template <typename Key>
bool CheckUnique(std::unordered_map<Key, int>& seen, const Key& key, std::string_view label,
                 std::string_view sourceName, int line, std::string& error) {
    const auto [it, added] = seen.emplace(key, line);
    if (added) return true;
    std::ostringstream message;
    message.imbue(std::locale::classic());
    message << "key " << label << " already given on line " << it->second;
    return Fail(error, sourceName, line, message.str());
}

// Replaces whatever `text` held. Binary mode hands over line ends unchanged; ReadSheet deals with
// them.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Fail(error, path.string(), 0, "cannot open");
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) return Fail(error, path.string(), 0, "cannot read");
    return true;
}

}  // namespace

// Rows are appended to `rows`, and those read before a fault stay there, so a caller should drop
// them when this returns false.
bool TablePacker::ParseGameData(std::string_view text, std::string_view sourceName,
                                std::vector<GameDataCfg>& rows, std::string& error) {
    static constexpr std::array<std::string_view, 2> columns = {"DataKey", "DataValue"};
    std::vector<SourceRow> sheet;
    if (!ReadSheet(text, sourceName, columns, sheet, error)) return false;
    std::unordered_map<std::string, int> seen;
    for (SourceRow& source : sheet) {
        GameDataCfg row;
        row.DataKey = std::move(source.cells[0]);
        row.DataValue = std::move(source.cells[1]);
        if (!CheckTextKey(row.DataKey, sourceName, source.line, error)) return false;
        if (!CheckUnique(seen, row.DataKey, row.DataKey, sourceName, source.line, error)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}

// Only the key is checked; a language left empty is accepted and packed as an empty text.
bool TablePacker::ParseLanguage(std::string_view text, std::string_view sourceName,
                                std::vector<LanguageCfg>& rows, std::string& error) {
    static constexpr std::array<std::string_view, 5> columns = {"LangKey", "ChineseText", "EnglishText",
                                                                "JapaneseText", "KoreanText"};
    std::vector<SourceRow> sheet;
    if (!ReadSheet(text, sourceName, columns, sheet, error)) return false;
    std::unordered_map<std::string, int> seen;
    for (SourceRow& source : sheet) {
        LanguageCfg row;
        row.LangKey = std::move(source.cells[0]);
        row.ChineseText = std::move(source.cells[1]);
        row.EnglishText = std::move(source.cells[2]);
        row.JapaneseText = std::move(source.cells[3]);
        row.KoreanText = std::move(source.cells[4]);
        if (!CheckTextKey(row.LangKey, sourceName, source.line, error)) return false;
        if (!CheckUnique(seen, row.LangKey, row.LangKey, sourceName, source.line, error)) return false;
        rows.push_back(std::move(row));
    }
    return true;
}

// Ids are compared as numbers for uniqueness. An empty ExtraText or TitleKey passes here; Check
// later looks the TitleKey up.
bool TablePacker::ParseLevel(std::string_view text, std::string_view sourceName, std::vector<LevelCfg>& rows,
                             std::string& error) {
    static constexpr std::array<std::string_view, 5> columns = {"LevelID", "AssetName", "ExtraText",
                                                                "TitleKey", "CountdownTime"};
    std::vector<SourceRow> sheet;
    if (!ReadSheet(text, sourceName, columns, sheet, error)) return false;
    std::unordered_map<int32_t, int> seen;
    for (SourceRow& source : sheet) {
        LevelCfg row;
        if (!ParseInt32(source.cells[0], row.LevelID))
            return Fail(error, sourceName, source.line,
                        "LevelID \"" + source.cells[0] + "\" is not an int32");
        // Zero is accepted, negative values are not.
        if (!ParseInt32(source.cells[4], row.CountdownTime) || row.CountdownTime < 0)
            return Fail(error, sourceName, source.line,
                        "CountdownTime \"" + source.cells[4] + "\" is not a whole number of seconds");
        // Cells 0 and 4 are not moved from, and the messages above quote them while they are
        // intact.
        row.AssetName = std::move(source.cells[1]);
        row.ExtraText = std::move(source.cells[2]);
        row.TitleKey = std::move(source.cells[3]);
        if (row.AssetName.empty()) return Fail(error, sourceName, source.line, "empty AssetName");
        if (!CheckUnique(seen, row.LevelID, std::to_string(row.LevelID), sourceName, source.line, error))
            return false;
        rows.push_back(std::move(row));
    }
    return true;
}

// One buffer serves all three files in turn, which works because the parsed rows own their
// strings. On failure `tables` may be partly filled.
bool TablePacker::ReadFolder(const std::filesystem::path& folder, Tables& tables, std::string& error) {
    std::string text;
    const std::filesystem::path gameData = folder / GameDataFileName;
    if (!ReadWholeFile(gameData, text, error) ||
        !ParseGameData(text, gameData.string(), tables.mGameData, error))
        return false;
    const std::filesystem::path language = folder / LanguageFileName;
    if (!ReadWholeFile(language, text, error) ||
        !ParseLanguage(text, language.string(), tables.mLanguage, error))
        return false;
    const std::filesystem::path level = folder / LevelFileName;
    return ReadWholeFile(level, text, error) && ParseLevel(text, level.string(), tables.mLevel, error);
}

bool TablePacker::Check(const Tables& tables, std::string& error) {
    // Holds views of the LangKey strings in `tables`, which stay unchanged for the length of this
    // call.
    std::unordered_set<std::string_view> keys;
    for (const LanguageCfg& row : tables.mLanguage) keys.insert(row.LangKey);
    for (const LevelCfg& row : tables.mLevel) {
        // An empty TitleKey fails here too, since ParseLanguage lets no empty LangKey through. The
        // level row no longer knows its source line, so the message names the level id instead.
        if (!keys.contains(row.TitleKey))
            return Fail(error, LevelFileName, 0,
                        "level " + std::to_string(row.LevelID) + " has TitleKey \"" + row.TitleKey +
                            "\" with no Language row");
    }
    return true;
}

void TablePacker::WriteText(DynamicPacket& packet, std::string_view text) {
    // Tested before the cast, which could otherwise turn a huge size into a wrong count.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw PacketError(PacketErrorKind::OutOfRange, "text longer than an int32 count allows");
    // The count is in bytes, not characters: a text of one "é" is written with a count of 2.
    const auto count = static_cast<int32_t>(text.size());
    packet.PackWrite(count);
    packet.PackWrite(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), count);
}

// Fields are written without names or tags, so their order here is the file format. Changing it in
// any WriteRow needs the same change in the loader.
void TablePacker::WriteRow(DynamicPacket& packet, const GameDataCfg& row) {
    WriteText(packet, row.DataKey);
    WriteText(packet, row.DataValue);
}

void TablePacker::WriteRow(DynamicPacket& packet, const LanguageCfg& row) {
    WriteText(packet, row.LangKey);
    WriteText(packet, row.ChineseText);
    WriteText(packet, row.EnglishText);
    WriteText(packet, row.JapaneseText);
    WriteText(packet, row.KoreanText);
}

// The two numbers go in as bare int32 values, without the byte count that texts have.
void TablePacker::WriteRow(DynamicPacket& packet, const LevelCfg& row) {
    packet.PackWrite(row.LevelID);
    WriteText(packet, row.AssetName);
    WriteText(packet, row.ExtraText);
    WriteText(packet, row.TitleKey);
    packet.PackWrite(row.CountdownTime);
}

std::vector<uint8_t> TablePacker::Pack(const Tables& tables) {
    DynamicPacket packet;
    packet.PackWrite(std::span<const uint8_t>(Prefix), static_cast<int32_t>(Prefix.size()));
    // Each table is an int32 row count followed by its rows; the row type picks the WriteRow
    // overload.
    auto writeTable = [&packet](const auto& rows) {
        packet.PackWrite(static_cast<int32_t>(rows.size()));
        for (const auto& row : rows) WriteRow(packet, row);
    };
    // Nothing in the file marks which table follows, so this order is part of the format.
    writeTable(tables.mGameData);
    writeTable(tables.mLanguage);
    writeTable(tables.mLevel);
    return packet.ToArray();
}

bool TablePacker::WriteFile(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                            std::string& error) {
    std::error_code ec;
    // A bare file name has no parent path, and there is then no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return Fail(error, file.parent_path().string(), 0, "cannot make the folder: " + ec.message());
    std::filesystem::path temporary = file;
    // Appends to the name, so the temporary lies beside the target and the rename stays within one
    // folder.
    temporary += TemporarySuffix;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out so that a late write error shows in the test below, which also
        // catches a failed open. The block then closes the stream before the rename.
        out.flush();
        if (!out) return Fail(error, temporary.string(), 0, "cannot write");
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // Saved first because the remove below overwrites `ec`.
        const std::string reason = ec.message();
        std::filesystem::remove(temporary, ec);
        return Fail(error, file.string(), 0, "cannot replace the file: " + reason);
    }
    return true;
}

// The output is not touched until all sources are read and checked, so bad input leaves an earlier
// file as it was.
bool TablePacker::PackFolder(const std::filesystem::path& sourceFolder,
                             const std::filesystem::path& outputFile, std::string& error) {
    Tables tables;
    if (!ReadFolder(sourceFolder, tables, error) || !Check(tables, error)) return false;
    return WriteFile(outputFile, Pack(tables), error);
}
