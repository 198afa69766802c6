#pragma once
// The authoring-time import of the reward tables: a designer keeps each table as a tab- or comma-separated
// sheet (row 0 the header, cells by column index); the import reads every further row into the table's
// row fields and writes the asset the game loads, {"mDataList": [row, ...]}.
//
// Sheet form: lines starting with '#' and empty lines are skipped; the first other line is the header.
// A .csv sheet separates cells with commas and may quote a cell ("a, b" and "" for a quote); a .tsv sheet
// separates with tabs, and \t, \n and \\ in a cell stand for a tab, a line break and a backslash.
// Cells are read as the row types read a sheet: a number field is 0 unless its text parses (a whole
// number, or a decimal number for Ratio), TaskType is Unknown unless its text names a task type, and text
// fields keep the cell unchanged. A row with fewer cells than columns leaves the rest empty.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class RewardTableImport {
public:
    // The table type names the import knows (MMOTableLevelDiamond, MMOTableSkin, MMOTableTask).
    static const std::vector<std::string_view>& TableNames();

    // Splits a sheet's text into rows of cells (the header row first); `comma` picks the CSV form.
    static bool ReadSheet(std::string_view text, bool comma, std::vector<std::vector<std::string>>& rows,
                          std::string& error);

    // The asset text of table `tableName` from its sheet rows; false with `error` for an unknown table or
    // a sheet without a header.
    static bool ToAsset(std::string_view tableName, const std::vector<std::vector<std::string>>& rows,
                        std::string& asset, std::string& error);

    // Reads every sheet <table>.tsv or <table>.csv of `sourceFolder` and writes <table>.json into
    // `outputFolder`. Every known table must have exactly one sheet.
    static bool ImportFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder,
                             std::string& error);
};
