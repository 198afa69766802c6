// Behaviour of the table packer and its build tool: the source form, refused sources and the packed layout.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/LevelCfgMgr.h"
#include "data/TablePacker.h"
#include "tests/data/TestFolder.h"
#include "BuildPaths.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr std::string_view LanguageHeader = "LangKey\tChineseText\tEnglishText\tJapaneseText\tKoreanText\n";
constexpr std::string_view LevelHeader = "LevelID\tAssetName\tExtraText\tTitleKey\tCountdownTime\n";

// Writes the three sources under the file names the packer defines, which lets the tool be given
// only the folder.
void WriteSources(const TestFolder& folder, std::string_view gameData, std::string_view language,
                  std::string_view level) {
    folder.Write(std::string(TablePacker::GameDataFileName), gameData);
    folder.Write(std::string(TablePacker::LanguageFileName), language);
    folder.Write(std::string(TablePacker::LevelFileName), level);
}

// Runs the tool through the shell and returns its exit code, or -1 when it did not exit normally.
// The arguments reach the shell as they are, so paths must already be quoted; the tool's error
// output is discarded.
int RunTool(const std::string& arguments) {
    const std::string command = "\"" TEST_TOOLS_DIR "/pack_tables\" " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The quotes keep a path with blanks together as one shell argument.
std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

TEST(TablePacker, ReadsTheSourceForm) {
    // Byte-order mark, CRLF, comments, blank lines, columns in another order, trailing cells left out,
    // escapes.
    const std::string text =
        "\xEF\xBB\xBF# texts\r\n"
        "EnglishText\tLangKey\tKoreanText\tChineseText\tJapaneseText\r\n"
        "\r\n"
        "Two\\nlines\tK1\t\t\xE4\xBA\x8C\n"
        "#K2 is commented out\n"
        "Tab\\there \\\\ done\tK3\n";
    std::vector<LanguageCfg> rows;
    std::string error;
    ASSERT_TRUE(TablePacker::ParseLanguage(text, "Language.tsv", rows, error)) << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].LangKey, "K1");
    EXPECT_EQ(rows[0].EnglishText, "Two\nlines");
    EXPECT_EQ(rows[0].ChineseText, "\xE4\xBA\x8C");
    // The Korean cell is present but empty, while the Japanese one is missing from the end of the
    // row; both read as empty text.
    EXPECT_EQ(rows[0].KoreanText, "");
    EXPECT_EQ(rows[0].JapaneseText, "");
    EXPECT_EQ(rows[1].LangKey, "K3");
    EXPECT_EQ(rows[1].EnglishText, "Tab\there \\ done");

    // Numeric cells may carry a sign and surrounding blanks, so " 8 " is level 8, whereas a text
    // key with a blank at its end is refused.
    std::vector<LevelCfg> levels;
    ASSERT_TRUE(TablePacker::ParseLevel(std::string(LevelHeader) + "-7\tL\t\tT\t+12\n 8 \tM\tx\tT\t0\n",
                                        "Level.tsv", levels, error))
        << error;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].LevelID, -7);
    EXPECT_EQ(levels[0].CountdownTime, 12);
    EXPECT_EQ(levels[1].LevelID, 8);
    EXPECT_EQ(levels[1].ExtraText, "x");
}

// One refused input: `parse` returns the parser's result and fills the error, and `fragment` is a
// part of the message that must appear in it. The name also becomes the test's name, so it has to
// be unique and made of letters and digits.
struct RefusedCase {
    const char* name;
    std::function<bool(std::string&)> parse;
    const char* fragment;
};
// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedSourceTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSourceTest, NamesTheSourceLineAndFault) {
    std::string error;
    EXPECT_FALSE(GetParam().parse(error));
    EXPECT_NE(error.find(GetParam().fragment), std::string::npos) << error;
}

// Puts the valid header before `body`, so a failure can only come from the rows. The parsed rows
// are dropped, since the callers look only at the result and the error.
bool Level(std::string_view body, std::string& error) {
    std::vector<LevelCfg> rows;
    return TablePacker::ParseLevel(std::string(LevelHeader) + std::string(body), "Level.tsv", rows, error);
}

bool Language(std::string_view body, std::string& error) {
    std::vector<LanguageCfg> rows;
    return TablePacker::ParseLanguage(std::string(LanguageHeader) + std::string(body), "Language.tsv", rows,
                                      error);
}

// Takes the whole text, header included, so that the cases can also break the header itself.
bool GameData(std::string_view text, std::string& error) {
    std::vector<GameDataCfg> rows;
    return TablePacker::ParseGameData(text, "GameData.tsv", rows, error);
}

INSTANTIATE_TEST_SUITE_P(
    TablePacker, RefusedSourceTest,
    testing::Values(
        RefusedCase{"NoHeader", [](std::string& e) { return GameData("# only a comment\n", e); },
                    "no header"},
        RefusedCase{"MissingColumn", [](std::string& e) { return GameData("DataKey\n", e); },
                    "missing column \"DataValue\""},
        RefusedCase{"UnknownColumn", [](std::string& e) { return GameData("DataKey\tDataValue\tNote\n", e); },
                    "GameData.tsv:1: unknown column \"Note\""},
        RefusedCase{"RepeatedColumn",
                    [](std::string& e) { return GameData("DataKey\tDataKey\tDataValue\n", e); }, "repeated"},
        RefusedCase{"TooManyCells",
                    [](std::string& e) { return GameData("DataKey\tDataValue\na\tb\tc\n", e); },
                    "GameData.tsv:2: more cells"},
        RefusedCase{"DuplicateKey",
                    [](std::string& e) { return GameData("DataKey\tDataValue\na\t1\nb\t2\na\t3\n", e); },
                    "GameData.tsv:4: key a already given on line 2"},
        RefusedCase{"EmptyKey", [](std::string& e) { return Language("\tzh\n", e); },
                    "Language.tsv:2: empty key"},
        RefusedCase{"KeyWithBlanks", [](std::string& e) { return Language("Key \tzh\n", e); }, "blanks"},
        RefusedCase{"UnknownEscape", [](std::string& e) { return Language("K\t\\x\n", e); },
                    "unknown escape"},
        RefusedCase{"LoneBackslash", [](std::string& e) { return Language("K\tend\\\n", e); },
                    "lone backslash"},
        RefusedCase{"InvalidUtf8", [](std::string& e) { return Language("K\t\xC3\x28\n", e); },
                    "Language.tsv:2: not valid UTF-8"},
        RefusedCase{"LevelIdNotANumber", [](std::string& e) { return Level("one\tL\t\tT\t5\n", e); },
                    "LevelID \"one\""},
        RefusedCase{"LevelIdWithFraction", [](std::string& e) { return Level("1.5\tL\t\tT\t5\n", e); },
                    "LevelID"},
        RefusedCase{"LevelIdOutOfRange", [](std::string& e) { return Level("2147483648\tL\t\tT\t5\n", e); },
                    "LevelID"},
        RefusedCase{"LevelIdDigitGroups", [](std::string& e) { return Level("1,000\tL\t\tT\t5\n", e); },
                    "LevelID"},
        RefusedCase{"CountdownMissing", [](std::string& e) { return Level("1\tL\t\tT\n", e); },
                    "CountdownTime"},
        RefusedCase{"CountdownNegative", [](std::string& e) { return Level("1\tL\t\tT\t-1\n", e); },
                    "CountdownTime"},
        RefusedCase{"EmptyAssetName", [](std::string& e) { return Level("1\t\t\tT\t5\n", e); }, "AssetName"},
        RefusedCase{"DuplicateLevel", [](std::string& e) { return Level("1\tL\t\tT\t5\n1\tM\t\tT\t5\n", e); },
                    "key 1 already given"},
        RefusedCase{"TitleKeyWithoutText",
                    [](std::string& e) {
                        // A title key can be judged only against the language table, so this case
                        // fills the tables directly and calls Check instead of a parser. The only
                        // language key is "Known", which leaves level 3 without a text.
                        TablePacker::Tables tables;
                        tables.mLanguage = {{"Known", "", "", "", ""}};
                        tables.mLevel = {{3, "L", "", "Unknown", 5}};
                        return TablePacker::Check(tables, e);
                    },
                    "level 3 has TitleKey \"Unknown\""}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Digit grouping of the user's locale must neither break number parsing nor show up in messages.
TEST(TablePacker, NumbersIgnoreTheGlobalLocale) {
    // A grouping of "\3" sets a separator after every three digits, so a stream under this locale
    // would print 1003 as 1.003.
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    std::string body;
    for (int id = 1; id <= 1001; ++id) body += std::to_string(id * 1000) + "\tL\t\tT\t1\n";
    body += "1000\tL\t\tT\t1\n";
    std::string error;
    const bool parsed = Level(body, error);
    // The locale is process-wide, so it is put back as soon as parsing is done and the checks
    // below run without the grouping.
    std::locale::global(previous);
    EXPECT_FALSE(parsed);
    EXPECT_NE(error.find("Level.tsv:1003: key 1000 already given on line 2"), std::string::npos) << error;
}

// Counts, text lengths, level ids and countdowns take four bytes each, lowest byte first: 258 is
// 0x0102 and becomes 2, 1, 0, 0. A text's length counts UTF-8 bytes, not characters, so the single
// Chinese character has length 3, and an empty text is just a zero length.
TEST(TablePacker, PacksThePrefixAndTablesInFileOrder) {
    TablePacker::Tables tables;
    tables.mGameData = {{"k", "v"}};
    tables.mLanguage = {{"t", "\xE4\xBA\x8C", "b", "", "d"}};
    tables.mLevel = {{258, "A", "", "t", 5}};
    // clang-format off
    const Bytes expected = {
        'C', 'F', 'G', '1',                                          // prefix
        1, 0, 0, 0, 1, 0, 0, 0, 'k', 1, 0, 0, 0, 'v',                // GameData: count, key, value
        1, 0, 0, 0, 1, 0, 0, 0, 't', 3, 0, 0, 0, 0xE4, 0xBA, 0x8C,   // Language: count, key, Chinese
        1, 0, 0, 0, 'b', 0, 0, 0, 0, 1, 0, 0, 0, 'd',                // English, Japanese, Korean
        1, 0, 0, 0, 2, 1, 0, 0, 1, 0, 0, 0, 'A', 0, 0, 0, 0,         // Level: count, id 258, asset, extra
        1, 0, 0, 0, 't', 5, 0, 0, 0};                                // title key, countdown
    // clang-format on
    EXPECT_EQ(TablePacker::Pack(tables), expected);
}

// Runs the whole path from source files through the tool to the loader, so a layout that the
// packer and the loader understood differently would show up here.
TEST(TablePacker, ToolPacksAFolderThatTheLoaderReads) {
    TestFolder folder;
    WriteSources(folder, "DataKey\tDataValue\nToolKey\tx\n",
                 std::string(LanguageHeader) + "ToolTitle\t题\tT\tT\tT\n",
                 std::string(LevelHeader) + "7001\tLevel_Tool\t\tToolTitle\t6\n");
    // The test does not create the `out` folder itself before running the tool.
    const auto output = folder.Path() / "out" / "tables.bytes";
    ASSERT_EQ(RunTool(Quoted(folder.Path()) + " " + Quoted(output)), 0);

    // The data folder is shared by the whole process. It is restored right after loading and
    // before the ASSERT below, which would leave the test early on failure.
    const std::string saved = ConfigManager::DataFolder();
    ConfigManager::SetDataFolder((folder.Path() / "out").string());
    EXPECT_TRUE(ConfigManager::LoadConfig("tables.bytes"));
    ConfigManager::SetDataFolder(saved);
    const LevelCfg* level = LevelCfgMgr::Instance().GetDataByID(7001);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->AssetName, "Level_Tool");
    EXPECT_EQ(level->CountdownTime, 6);
}

// Each source is well formed alone; the refusal comes from the level's title key, which the
// language table lacks. Refused or missing sources give exit code 1, and a call without arguments
// gives 2.
TEST(TablePacker, ToolRefusesBadSourcesAndWritesNothing) {
    TestFolder folder;
    WriteSources(folder, "DataKey\tDataValue\n", std::string(LanguageHeader),
                 std::string(LevelHeader) + "1\tLevel_1\t\tNoSuchTitle\t5\n");
    const auto output = folder.Path() / "tables.bytes";
    EXPECT_EQ(RunTool(Quoted(folder.Path()) + " " + Quoted(output)), 1);
    // Checked before the next run, so it speaks for the refused title key alone.
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(RunTool(Quoted(folder.Path() / "missing") + " " + Quoted(output)), 1);
    EXPECT_EQ(RunTool(""), 2);
}

// The old content is longer than the new on purpose: a size of exactly 3 shows that no tail of it
// remains. The last check shows that no ".tmp" file is left beside the result after a successful
// write.
TEST(TablePacker, WriteFileReplacesTheOldFileWhole) {
    TestFolder folder;
    const auto file = folder.Write("tables.bytes", std::string_view("old content that is longer"));
    std::string error;
    ASSERT_TRUE(TablePacker::WriteFile(file, Bytes{1, 2, 3}, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(file), 3u);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

}  // namespace
