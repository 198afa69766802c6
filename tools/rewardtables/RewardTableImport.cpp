#include "tools/rewardtables/RewardTableImport.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"
#include "rewards/MMOTaskType.h"

namespace {

enum class Kind { Int, Float, Text, TaskType };

struct Column {
    const char* name;
    Kind kind;
};

struct Table {
    std::string_view name;
    std::vector<Column> columns;  // by column index of the sheet
};

const std::vector<Table>& Tables() {
    static const std::vector<Table> tables = {
        {"MMOTableLevelDiamond", {{"Level", Kind::Int}, {"Diamond", Kind::Int}}},
        {"MMOTableSkin",
         {{"SkinID", Kind::Int},
          {"SkinName", Kind::Text},
          {"TotalCount", Kind::Int},
          {"ReduceCount", Kind::Int},
          {"MaxCount", Kind::Int},
          {"Ratio", Kind::Float},
          {"SortIndex", Kind::Int}}},
        {"MMOTableTask",
         {{"TaskID", Kind::Int},
          {"GroupID", Kind::Int},
          {"TaskType", Kind::TaskType},
          {"TaskName", Kind::Text},
          {"TaskDesc", Kind::Text},
          {"RewardNum", Kind::Int},
          {"TargetNum", Kind::Int},
          {"InitialMin", Kind::Int},
          {"InitialMax", Kind::Int},
          {"NextTaskID", Kind::Int},
          {"ActionValue", Kind::Text}}},
    };
    return tables;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

int ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

double ParseFloat(std::string_view text) {
    text = Trim(text);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value) ? value
                                                                                                            : 0;
}

std::string Unescape(std::string_view cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            const char next = cell[i + 1];
            if (next == 't' || next == 'n' || next == '\\') {
                out += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += cell[i];
    }
    return out;
}

// One CSV record from `text` at `pos` (quoted cells may hold commas, quotes and line breaks).
bool ReadCsvRecord(std::string_view text, size_t& pos, std::vector<std::string>& cells, std::string& error,
                   int line) {
    cells.assign(1, std::string());
    bool quoted = false;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (quoted) {
            if (c == '"') {
                if (pos < text.size() && text[pos] == '"') {
                    cells.back() += '"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                cells.back() += c;
            }
        } else if (c == '"' && cells.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    if (quoted) {
        error = "line " + std::to_string(line) + ": a quoted cell is not closed";
        return false;
    }
    return true;
}

}  // namespace

const std::vector<std::string_view>& RewardTableImport::TableNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Table& table : Tables()) out.push_back(table.name);
        return out;
    }();
    return names;
}

bool RewardTableImport::ReadSheet(std::string_view text, bool comma, std::vector<std::vector<std::string>>& rows,
                                  std::string& error) {
    rows.clear();
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // spreadsheet BOM
    size_t pos = 0;
    int line = 0;
    while (pos < text.size()) {
        ++line;
        const size_t lineEnd = std::min(text.find('\n', pos), text.size());
        const std::string_view raw = Trim(text.substr(pos, lineEnd - pos));
        if (raw.empty() || raw.front() == '#') {
            pos = lineEnd + 1;
            continue;
        }
        std::vector<std::string> cells;
        if (comma) {
            if (!ReadCsvRecord(text, pos, cells, error, line)) return false;
        } else {
            std::string_view rest = text.substr(pos, lineEnd - pos);
            if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
            size_t start = 0;
            while (true) {
                const size_t tab = rest.find('\t', start);
                cells.push_back(Unescape(rest.substr(start, tab == std::string_view::npos ? rest.npos : tab - start)));
                if (tab == std::string_view::npos) break;
                start = tab + 1;
            }
            pos = lineEnd + 1;
        }
        rows.push_back(std::move(cells));
    }
    return true;
}

bool RewardTableImport::ToAsset(std::string_view tableName, const std::vector<std::vector<std::string>>& rows,
                                std::string& asset, std::string& error) {
    const Table* table = nullptr;
    for (const Table& t : Tables())
        if (t.name == tableName) table = &t;
    if (!table) {
        error = "unknown reward table '" + std::string(tableName) + "'";
        return false;
    }
    if (rows.empty()) {
        error = std::string(tableName) + ": the sheet has no header row";
        return false;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (size_t r = 1; r < rows.size(); ++r) {
        nlohmann::ordered_json row = nlohmann::ordered_json::object();
        for (size_t c = 0; c < table->columns.size(); ++c) {
            const std::string cell = c < rows[r].size() ? rows[r][c] : std::string();
            const Column& column = table->columns[c];
            switch (column.kind) {
                case Kind::Int: row[column.name] = ParseInt(cell); break;
                case Kind::Float: row[column.name] = ParseFloat(cell); break;
                case Kind::Text: row[column.name] = cell; break;
                case Kind::TaskType: {
                    MMOTaskType type = MMOTaskType::Unknown;
                    if (!engine::EnumParse(std::string(Trim(cell)), type)) type = MMOTaskType::Unknown;
                    row[column.name] = std::string(engine::EnumName(type));
                    break;
                }
            }
        }
        list.push_back(std::move(row));
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["mDataList"] = std::move(list);
    asset = out.dump(2) + "\n";
    return true;
}

bool RewardTableImport::ImportFolder(const std::filesystem::path& sourceFolder,
                                     const std::filesystem::path& outputFolder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(outputFolder, ec);
    if (ec) {
        error = "can't make " + outputFolder.string() + ": " + ec.message();
        return false;
    }
    for (std::string_view name : TableNames()) {
        const std::filesystem::path tsv = sourceFolder / (std::string(name) + ".tsv");
        const std::filesystem::path csv = sourceFolder / (std::string(name) + ".csv");
        const bool hasTsv = std::filesystem::is_regular_file(tsv), hasCsv = std::filesystem::is_regular_file(csv);
        if (hasTsv == hasCsv) {
            error = std::string(name) + ": needs exactly one sheet (.tsv or .csv) in " + sourceFolder.string();
            return false;
        }
        const std::filesystem::path& sheet = hasTsv ? tsv : csv;
        std::ifstream in(sheet, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            error = "can't read " + sheet.string();
            return false;
        }
        std::vector<std::vector<std::string>> rows;
        std::string asset;
        if (!ReadSheet(text.str(), hasCsv, rows, error) || !ToAsset(name, rows, asset, error)) {
            error = sheet.string() + ": " + error;
            return false;
        }
        const std::filesystem::path target = outputFolder / (std::string(name) + ".json");
        const std::filesystem::path temp = outputFolder / (std::string(name) + ".json.part");
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << asset;
            if (!out) {
                error = "can't write " + temp.string();
                return false;
            }
        }
        std::filesystem::rename(temp, target, ec);
        if (ec) {
            error = "can't write " + target.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}
