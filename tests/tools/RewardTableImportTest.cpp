// The reward tables' sheet import: sheets read as the row types read them, and the tables the build ships
// equal the committed sheets as the game reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "rewards/MMOTableLevelDiamond.h"
#include "rewards/MMOTableSkin.h"
#include "rewards/MMOTableTask.h"
#include "support/GameFolderTest.h"
#include "tools/rewardtables/RewardTableImport.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Streams the whole file into a string. A file that cannot be opened gives "" and reports nothing
// here, so the failure shows up later, in the caller's parse or comparison. Binary mode keeps line
// ends and a byte order mark as they are on disk.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a sheet through both import steps, text to rows and rows to asset text, and parses the
// result. The expectations do not stop the test: after a failed step the parse still runs on
// whatever `asset` holds.
nlohmann::json Import(std::string_view table, std::string_view sheet, bool comma = false) {
    Rows rows;
    std::string error, asset;
    EXPECT_TRUE(RewardTableImport::ReadSheet(sheet, comma, rows, error)) << error;
    EXPECT_TRUE(RewardTableImport::ToAsset(table, rows, asset, error)) << error;
    // With exceptions turned off, text that is not JSON gives a discarded value instead of a
    // throw.
    return nlohmann::json::parse(asset, nullptr, false);
}

// Keeps the base fixture's default of the game's real asset folders, which the table instances of
// the last test load from.
class RewardTableImportTest : public GameFolderTest {
protected:
    RewardTableImportTest() : GameFolderTest("tools_test") {}
    // The base fixture does not reset these three tables, so they are dropped here, before it
    // resets the engine. Otherwise rows loaded in one test could still be there in the next.
    void TearDown() override {
        MMOTableTask::ResetForTests();
        MMOTableSkin::ResetForTests();
        MMOTableLevelDiamond::ResetForTests();
        GameFolderTest::TearDown();
    }
};

}  // namespace

TEST_F(RewardTableImportTest, CellsAreReadAsTheRowTypesReadThem) {
    // The doubled backslashes put a backslash and a letter into the sheet, not a real tab or line
    // break; the import has to turn them into one. The second row stops after three cells, and the
    // header has no ActionValue column at all.
    const nlohmann::json tasks = Import("MMOTableTask",
                                        "# a comment line\n"
                                        "TaskID\tGroupID\tTaskType\tTaskName\tTaskDesc\tRewardNum\n"
                                        "101\t1\tGetDiamond\tTab\\there\tLine\\nbreak\tlots\n"
                                        "102\tx\tNoSuchType\n");
    // Stops the test on a wrong row count, since the lines below index rows 0 and 1 directly.
    ASSERT_EQ(tasks["mDataList"].size(), 2u);
    const nlohmann::json& first = tasks["mDataList"][0];
    EXPECT_EQ(first["TaskID"], 101);
    EXPECT_EQ(first["TaskType"], "GetDiamond");
    EXPECT_EQ(first["TaskName"], "Tab\there");
    EXPECT_EQ(first["TaskDesc"], "Line\nbreak");
    EXPECT_EQ(first["RewardNum"], 0) << "a cell that is not a number gives 0; the row is still added";
    const nlohmann::json& second = tasks["mDataList"][1];
    EXPECT_EQ(second["GroupID"], 0);
    EXPECT_EQ(second["TaskType"], "Unknown");
    EXPECT_EQ(second["ActionValue"], "") << "missing trailing cells are empty";
}

TEST_F(RewardTableImportTest, CsvSheetsQuoteCellsAndGiveTheSameTable) {
    // This sheet starts with a UTF-8 byte order mark and ends its lines with CR LF. If the mark
    // were kept, the first column would not be named SkinID. The quoted cell holds a comma and
    // doubled quotes, and must read as: Cat, "the" first.
    const nlohmann::json csv = Import("MMOTableSkin",
                                      "\xEF\xBB\xBFSkinID,SkinName,TotalCount,ReduceCount,MaxCount,Ratio,SortIndex\r\n"
                                      "1,\"Cat, \"\"the\"\" first\",100,60,98,2.5,1\r\n",
                                      true);
    // In the tab-separated form the comma and the quotes are plain characters, so the same name is
    // written without escaping.
    const nlohmann::json tsv = Import("MMOTableSkin",
                                      "SkinID\tSkinName\tTotalCount\tReduceCount\tMaxCount\tRatio\tSortIndex\n"
                                      "1\tCat, \"the\" first\t100\t60\t98\t2.5\t1\n");
    EXPECT_EQ(csv, tsv);
    EXPECT_EQ(csv["mDataList"][0]["Ratio"], 2.5);
}

TEST_F(RewardTableImportTest, BadSheetsAreRefusedWithAReason) {
    struct Case {
        const char* table;
        const char* sheet;
        bool comma;
    };
    // The cases are a sheet without a header, a table name the import does not know and a quoted
    // cell that is never closed.
    for (const Case& c : {Case{"MMOTableTask", "# only a comment\n", false},
                          Case{"MMOTableNope", "A\tB\n1\t2\n", false},
                          Case{"MMOTableSkin", "SkinID,SkinName\n1,\"open\n", true}}) {
        Rows rows;
        std::string error, asset;
        // Either step may refuse the sheet; when the first does, the second is skipped and `error`
        // keeps the first one's reason.
        const bool ok = RewardTableImport::ReadSheet(c.sheet, c.comma, rows, error) &&
                        RewardTableImport::ToAsset(c.table, rows, asset, error);
        EXPECT_FALSE(ok) << c.table;
        EXPECT_FALSE(error.empty()) << c.table;
    }
    std::string error;
    // A missing sheet folder must also fail, with a message that names a table.
    EXPECT_FALSE(RewardTableImport::ImportFolder(mFolder / "no-sheets", mFolder / "out", error));
    EXPECT_NE(error.find("MMOTable"), std::string::npos) << error;
}

// The build ran the import over the committed sheets; the game reads the result through its tables.
TEST_F(RewardTableImportTest, ShippedTablesEqualTheCommittedSheets) {
    const std::filesystem::path sheets = std::filesystem::path(GAME_ASSET_DIR) / "tables" / "mmo";
    for (std::string_view table : RewardTableImport::TableNames()) {
        const nlohmann::json fromSheet =
            Import(table, ReadText(sheets / (std::string(table) + ".tsv")));
        // A missing file reads as "" and parses to a discarded value, which equals no table, so it
        // is reported as a mismatch under the table's name.
        const nlohmann::json shipped = nlohmann::json::parse(
            ReadText(std::filesystem::path(GAME_BUILT_ASSET_DIR) / "resources/mmo/tables" / (std::string(table) + ".json")),
            nullptr, false);
        EXPECT_EQ(fromSheet, shipped) << table;
    }

    const nlohmann::json tasks = Import("MMOTableTask", ReadText(sheets / "MMOTableTask.tsv"))["mDataList"];
    MMOTableTask* taskTable = MMOTableTask::Instance();
    ASSERT_NE(taskTable, nullptr);
    // Equal counts are required before the loop, because it uses one index for both the loaded
    // rows and the sheet's rows.
    ASSERT_EQ(taskTable->Count(), static_cast<int>(tasks.size()));
    for (int i = 0; i < taskTable->Count(); ++i) {
        const MMODataTask& row = (*taskTable)[i];
        EXPECT_EQ(row.TaskID, tasks[i]["TaskID"]);
        // The asset stores the task type by name, so the enum value is turned back into its name
        // to compare.
        EXPECT_EQ(std::string(engine::EnumName(row.TaskType)), tasks[i]["TaskType"]);
        EXPECT_EQ(row.TaskDesc, tasks[i]["TaskDesc"]);
        EXPECT_EQ(row.NextTaskID, tasks[i]["NextTaskID"]);
    }
    // These are task IDs, not row positions, and negative ones must be found too.
    for (int id : {-1, -2, 202, 101, 201}) EXPECT_NE(taskTable->GetData(id), nullptr) << id;

    const nlohmann::json skins = Import("MMOTableSkin", ReadText(sheets / "MMOTableSkin.tsv"))["mDataList"];
    MMOTableSkin* skinTable = MMOTableSkin::Instance();
    ASSERT_NE(skinTable, nullptr);
    ASSERT_EQ(skinTable->Count(), static_cast<int>(skins.size()));
    for (int i = 0; i < skinTable->Count(); ++i) {
        EXPECT_EQ((*skinTable)[i].SkinName, skins[i]["SkinName"]);
        // The row holds a float while JSON holds a double, so the value is narrowed first: 0.1 as
        // a double differs from 0.1f.
        EXPECT_FLOAT_EQ((*skinTable)[i].Ratio, skins[i]["Ratio"].get<float>());
    }

    const nlohmann::json levels = Import("MMOTableLevelDiamond", ReadText(sheets / "MMOTableLevelDiamond.tsv"))["mDataList"];
    MMOTableLevelDiamond* levelTable = MMOTableLevelDiamond::Instance();
    ASSERT_NE(levelTable, nullptr);
    ASSERT_EQ(levelTable->Count(), static_cast<int>(levels.size()));
    EXPECT_EQ(levelTable->GetData(levels.back()["Level"].get<int>())->Diamond, levels.back()["Diamond"]);
}
