// Behaviour of the tables loader and its three managers, the load through the data-path address and the
// TestExcel component. The managers live for the whole run, so every test uses keys and level ids of its
// own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "engine/core/Log.h"
#include "data/DynamicPacket.h"
#include "data/GameDataCfgMgr.h"
#include "data/LanguageCfgMgr.h"
#include "data/LevelCfgMgr.h"
#include "data/TablePacker.h"
#include "data/TestExcel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"
#include "tests/data/TestFolder.h"
#include "BuildPaths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The data folder is one setting for the whole process, so the fixture puts it back after each
// test. BuiltTablesFileHoldsEverySourceRow asserts the built folder at its start and would fail if
// an earlier test left its temporary folder behind.
class ConfigTablesTest : public testing::Test {
protected:
    void SetUp() override { mSavedFolder = ConfigManager::DataFolder(); }
    void TearDown() override { ConfigManager::SetDataFolder(mSavedFolder); }

    // The tag keeps the text keys of one test apart from those of others, and firstLevel takes two
    // ids in a row: SampleTables("Dup", 1000) yields DupVersion, DupEmpty, DupTitle and levels
    // 1000 and 1001. A caller must therefore leave the id after its own free.
    static TablePacker::Tables SampleTables(const std::string& tag, int32_t firstLevel) {
        TablePacker::Tables tables;
        // One value is empty on purpose, so that a text of length zero goes through packing and
        // loading beside an ordinary one.
        tables.mGameData = {{tag + "Version", "7"}, {tag + "Empty", ""}};
        tables.mLanguage = {{tag + "Title", "标题", "Title", "タイトル", "제목"}};
        tables.mLevel = {{firstLevel, "Level_A", "", tag + "Title", 5},
                         {firstLevel + 1, "Level_B", "extra", tag + "Title", 9}};
        return tables;
    }

    std::string mSavedFolder;
};

// The same keys with every value changed, to tell one load's rows from another's.
TablePacker::Tables Blanked(TablePacker::Tables tables) {
    // Appending makes an empty value differ as well, since "" becomes "~". The keys stay as they
    // are, so loading the result overwrites the same rows, and because the tables come in by value
    // the caller's copy keeps its original texts.
    for (GameDataCfg& row : tables.mGameData) row.DataValue += "~";
    for (LanguageCfg& row : tables.mLanguage) row.EnglishText += "~";
    // A changed number is enough for the level table, because LoadedRows puts the countdown into
    // the text it builds.
    for (LevelCfg& row : tables.mLevel) ++row.CountdownTime;
    return tables;
}

// What the managers hold for the keys of `tables`, one text per row, in the tables' order.
std::vector<std::string> LoadedRows(const TablePacker::Tables& tables) {
    // Only the keys are taken from the argument; the values come from the shared managers. Two
    // results for the same tables can therefore be compared with each other to see whether a load
    // in between changed anything.
    std::vector<std::string> out;
    for (const GameDataCfg& key : tables.mGameData) {
        // An absent row becomes a "missing" text instead of a null dereference, so a failed
        // comparison names the key that was not loaded.
        const GameDataCfg* row = GameDataCfgMgr::Instance().GetDataByID(key.DataKey);
        out.push_back(row ? row->DataKey + "=" + row->DataValue : key.DataKey + " missing");
    }
    for (const LanguageCfg& key : tables.mLanguage) {
        const LanguageCfg* row = LanguageCfgMgr::Instance().GetDataByID(key.LangKey);
        out.push_back(row ? row->LangKey + "=" + row->ChineseText + "|" + row->EnglishText + "|" +
                                row->JapaneseText + "|" + row->KoreanText
                          : key.LangKey + " missing");
    }
    for (const LevelCfg& key : tables.mLevel) {
        const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(key.LevelID);
        out.push_back(row ? std::to_string(row->LevelID) + "=" + row->AssetName + "|" + row->ExtraText + "|" +
                                row->TitleKey + "|" + std::to_string(row->CountdownTime)
                          : std::to_string(key.LevelID) + " missing");
    }
    return out;
}

// Binary mode keeps the bytes as stored, where text mode could translate line ends on some
// platforms. A file that cannot be opened gives an empty vector, which then fails in the load that
// follows.
Bytes ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(ConfigTablesTest, BuiltTablesFileHoldsEverySourceRow) {
    // This test reads the real built file, so it needs the default folder and not one set by
    // another test.
    ASSERT_EQ(ConfigManager::DataFolder(), GAME_BUILT_ASSET_DIR);
    ASSERT_TRUE(ConfigManager::LoadConfig(ConfigManager::CfgDataFileName));

    TablePacker::Tables sources;
    std::string error;
    // The source tables are read separately from the built file, so a built file that is older
    // than its sources shows up as a missing or different row.
    ASSERT_TRUE(TablePacker::ReadFolder(GAME_ASSET_DIR "/tables", sources, error)) << error;
    for (const GameDataCfg& row : sources.mGameData) {
        // The manager holds one row per key and the later one wins, so a key repeated in the
        // sources with different values would fail the comparison for its earlier row.
        const GameDataCfg* loaded = GameDataCfgMgr::Instance().GetDataByID(row.DataKey);
        ASSERT_NE(loaded, nullptr) << row.DataKey;
        EXPECT_EQ(loaded->DataValue, row.DataValue);
    }
    for (const LanguageCfg& row : sources.mLanguage) {
        const LanguageCfg* loaded = LanguageCfgMgr::Instance().GetDataByID(row.LangKey);
        ASSERT_NE(loaded, nullptr) << row.LangKey;
        EXPECT_EQ(loaded->ChineseText, row.ChineseText);
        EXPECT_EQ(loaded->EnglishText, row.EnglishText);
        EXPECT_EQ(loaded->JapaneseText, row.JapaneseText);
        EXPECT_EQ(loaded->KoreanText, row.KoreanText);
    }
    for (const LevelCfg& row : sources.mLevel) {
        const LevelCfg* loaded = LevelCfgMgr::Instance().GetDataByID(row.LevelID);
        ASSERT_NE(loaded, nullptr) << row.LevelID;
        EXPECT_EQ(loaded->AssetName, row.AssetName);
        EXPECT_EQ(loaded->ExtraText, row.ExtraText);
        EXPECT_EQ(loaded->TitleKey, row.TitleKey);
        EXPECT_EQ(loaded->CountdownTime, row.CountdownTime);
    }
    // The line-drawing mode plays levels 1 to 5; each needs a row with a titled, timed level.
    for (int32_t id = 1; id <= 5; ++id) {
        // The chain goes from the level id to its TitleKey and from there to the language row. A
        // level whose title key has no text fails here, even though both tables loaded.
        const LevelCfg* level = LevelCfgMgr::Instance().GetDataByID(id);
        ASSERT_NE(level, nullptr) << id;
        EXPECT_GT(level->CountdownTime, 0);
        const LanguageCfg* title = LanguageCfgMgr::Instance().GetDataByID(level->TitleKey);
        ASSERT_NE(title, nullptr) << level->TitleKey;
        EXPECT_FALSE(title->ChineseText.empty());
        EXPECT_FALSE(title->EnglishText.empty());
    }
}

TEST_F(ConfigTablesTest, LaterRowWithTheSameKeyWins) {
    TablePacker::Tables tables = SampleTables("Dup", 1000);
    tables.mGameData.push_back({"DupVersion", "8"});
    tables.mLanguage.push_back({"DupTitle", "新", "New", "", ""});
    // Id 1000 is used again after 1000 and 1001 are already in the list. Level_C must replace
    // Level_A while 1001 keeps Level_B, which shows that only the row with the repeated key is
    // touched.
    tables.mLevel.push_back({1000, "Level_C", "", "DupTitle", 3});
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(TablePacker::Pack(tables), "dup"));

    EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("DupVersion")->DataValue, "8");
    EXPECT_EQ(LanguageCfgMgr::Instance().GetDataByID("DupTitle")->EnglishText, "New");
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(1000)->AssetName, "Level_C");
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(1001)->AssetName, "Level_B");
}

TEST_F(ConfigTablesTest, CountOfZeroOrBelowAddsNoRowsAndTheNextTableFollows) {
    DynamicPacket packet;
    packet.PackWrite(int32_t{0});  // prefix
    // The counts follow the prefix in a fixed order: game data, language, level. Here they are -3,
    // 0 and 1, so the single row belongs to the level table. If a count of zero or below consumed
    // any further bytes, the level row would be read from the wrong place.
    packet.PackWrite(int32_t{-3});
    packet.PackWrite(int32_t{0});
    packet.PackWrite(int32_t{1});
    // The packer's own row writer is used, so the test does not repeat the field order of a row.
    TablePacker::WriteRow(packet, LevelCfg{2000, "Level_Z", "", "", 4});
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(packet.ToArray(), "counts"));

    const LevelCfg* level = LevelCfgMgr::Instance().GetDataByID(2000);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->AssetName, "Level_Z");
    EXPECT_EQ(level->TitleKey, "");
    EXPECT_EQ(level->CountdownTime, 4);
}

TEST_F(ConfigTablesTest, FilesThatDoNotDecodeWholeFailNamingTheFirstBadOffset) {
    const Bytes good = TablePacker::Pack(SampleTables("Whole", 4000));
    struct Case {
        const char* what;
        Bytes bytes;
        std::string offset;
    };
    Bytes trailing = good;
    // The extra bytes come after three complete tables, so the first bad offset is exactly the
    // size of the good file.
    trailing.insert(trailing.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x01});
    Bytes random(4096);
    uint32_t seed = 12345;
    for (uint8_t& byte : random) {
        // A fixed seed gives the same bytes on every run, and unsigned overflow wraps by
        // definition. The byte is taken from bit 16 upwards because the low bits of such a
        // generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(seed >> 16);
    }
    // The zeros fail at 16 because the prefix and the three counts take four bytes each, 4 + 3 *
    // 4. For the random bytes only the word "offset " is expected, as the place of failure depends
    // on what the bytes happen to decode to.
    const Case cases[] = {
        {"trailing garbage", trailing, "offset " + std::to_string(good.size())},
        {"zeros", Bytes(4096, 0), "offset 16"},  // three empty tables, then nothing but zeros
        {"random bytes", random, "offset "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the messages of one load from satisfying the checks of
        // the next.
        engine::LogCapture log;
        EXPECT_FALSE(ConfigManager::LoadConfigBytes(c.bytes, c.what));
        EXPECT_TRUE(log.Contains("tables file is damaged", engine::LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.offset, engine::LogLevel::Error)) << c.offset;
        EXPECT_FALSE(log.Contains("loaded tables file"));
        // In the trailing case this row decodes correctly before the damage is reached. Its
        // absence shows that rows reach the managers only after the whole file has been accepted.
        EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("WholeVersion"), nullptr);
    }
}

TEST_F(ConfigTablesTest, PrefixContentChangesNothing) {
    Bytes file = TablePacker::Pack(SampleTables("Prefix", 3000));
    // Read as a count, these four bytes would be -1. The load must skip them without looking at
    // their value, so the tables after them arrive unchanged.
    for (size_t i = 0; i < 4; ++i) file[i] = 0xFF;
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(file, "prefix"));

    EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("PrefixVersion")->DataValue, "7");
    // An empty value is still a row: the lookup finds it and its text is empty, which is different
    // from a missing key.
    EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("PrefixEmpty")->DataValue, "");
    const LanguageCfg* title = LanguageCfgMgr::Instance().GetDataByID("PrefixTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->ChineseText, "标题");
    EXPECT_EQ(title->KoreanText, "제목");
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(3001)->ExtraText, "extra");
}

TEST_F(ConfigTablesTest, SecondLoadMergesAndUpdatesRowsAlreadyHandedOut) {
    TablePacker::Tables first;
    first.mGameData = {{"MergeA", "a"}, {"MergeB", "b"}};
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(TablePacker::Pack(first), "first"));
    // This pointer is kept across the second load. It stays usable only if the manager updates an
    // existing row in place; clearing or rebuilding the table would leave it dangling.
    const GameDataCfg* b = GameDataCfgMgr::Instance().GetDataByID("MergeB");
    ASSERT_NE(b, nullptr);

    TablePacker::Tables second;
    second.mGameData = {{"MergeB", "c"}, {"MergeC", "d"}};
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(TablePacker::Pack(second), "second"));

    // MergeA does not occur in the second file, so its survival shows that a load adds to the
    // table and does not replace it.
    EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("MergeA")->DataValue, "a");
    EXPECT_EQ(b->DataValue, "c");
    EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("MergeC")->DataValue, "d");
}

TEST_F(ConfigTablesTest, FileCutAnywhereFailsAndChangesNoTable) {
    const Bytes file = TablePacker::Pack(SampleTables("Cut", 4000));
    // Every proper prefix of the file is tried, from no bytes to one byte short. The cuts fall
    // inside the prefix, the counts, the lengths and the texts, and the late ones come after the
    // first two tables are already complete.
    for (size_t length = 0; length < file.size(); ++length) {
        engine::LogCapture log;
        EXPECT_FALSE(ConfigManager::LoadConfigBytes(std::span(file).first(length), "cut")) << length;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << length;
    }
    // One look after the loop covers all lengths, because rows stay in the managers once stored.
    // Had any cut file stored its first table, the key would still be found here.
    EXPECT_EQ(GameDataCfgMgr::Instance().GetDataByID("CutVersion"), nullptr);
    EXPECT_EQ(LanguageCfgMgr::Instance().GetDataByID("CutTitle"), nullptr);
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(4000), nullptr);
}

TEST_F(ConfigTablesTest, CorruptCountsFailCleanly) {
    struct Corrupt {
        const char* name;
        // Writes whatever follows the prefix; the loop below writes the prefix itself.
        std::function<void(DynamicPacket&)> body;
    };
    const std::vector<Corrupt> cases = {
        {"huge row count", [](DynamicPacket& p) { p.PackWrite(int32_t{0x7FFFFFFF}); }},
        {"huge text length",
         [](DynamicPacket& p) {
             // One row is announced, then a key length of 2147483647 with a single byte behind it.
             // The length is positive and so passes a sign check; it has to fail against the bytes
             // that are left.
             p.PackWrite(int32_t{1});
             p.PackWrite(int32_t{0x7FFFFFFF});
             p.PackWrite(Bytes{'k'}, 1);
         }},
        {"negative text length",
         [](DynamicPacket& p) {
             // The row count is valid here, so the failure comes from the length of the first key
             // and not from the count of the table.
             p.PackWrite(int32_t{1});
             p.PackWrite(int32_t{-2});
         }},
    };
    for (const Corrupt& c : cases) {
        DynamicPacket packet;
        packet.PackWrite(int32_t{0});
        c.body(packet);
        engine::LogCapture log;
        EXPECT_FALSE(ConfigManager::LoadConfigBytes(packet.ToArray(), c.name)) << c.name;
        // The name given to LoadConfigBytes must turn up in the error, since it is the only hint
        // to which data was damaged.
        EXPECT_TRUE(log.Contains(c.name, engine::LogLevel::Error)) << c.name;
    }
}

TEST_F(ConfigTablesTest, MissingOrShortFileIsALoggedFailure) {
    TestFolder folder;
    ConfigManager::SetDataFolder(folder.Path().string());
    for (const std::string_view content : {"", "A", "ABC"})
        folder.Write("short" + std::to_string(content.size()) + ".bytes", content);

    // The short files hold 0, 1 and 3 bytes, all less than the four-byte prefix, and absent.bytes
    // is never written. Each must end in a false result and a logged error with the file name.
    for (const char* name : {"absent.bytes", "short0.bytes", "short1.bytes", "short3.bytes"}) {
        engine::LogCapture log;
        EXPECT_FALSE(ConfigManager::LoadConfig(name)) << name;
        EXPECT_TRUE(log.Contains(name, engine::LogLevel::Error)) << name;
    }
    // Four bytes are a prefix and nothing more: the tables end before their first count.
    folder.Write("prefix_only.bytes", "ABCD");
    EXPECT_FALSE(ConfigManager::LoadConfig("prefix_only.bytes"));
}

TEST_F(ConfigTablesTest, NameIsPutBehindTheDataFolderEvenWhenItStartsWithAFolder) {
    TestFolder folder;
    ConfigManager::SetDataFolder(folder.Path().string());
    folder.Write("streaming/tables.bytes", TablePacker::Pack(SampleTables("Path", 5000)));

    EXPECT_EQ(ConfigManager::TablesUrl("streaming/tables.bytes"),
              std::string(ConfigManager::TablesUrlPrefix) + folder.Path().string() +
                  std::string(ConfigManager::TablesUrlInfix) + "streaming/tables.bytes");
    EXPECT_TRUE(ConfigManager::LoadConfig("streaming/tables.bytes"));
    // A leading slash does not make the name absolute: it still resolves below the data folder and
    // finds the same file.
    EXPECT_TRUE(ConfigManager::LoadConfig("/streaming/tables.bytes"));
    EXPECT_NE(LevelCfgMgr::Instance().GetDataByID(5000), nullptr);
}

TEST_F(ConfigTablesTest, TheLoadThroughTheDataPathAddressGivesTheTablesOfTheFileItself) {
    TestFolder folder;
    ConfigManager::SetDataFolder(folder.Path().string());
    const TablePacker::Tables tables = SampleTables("Address", 7000);
    const std::filesystem::path file = folder.Write("tables.bytes", TablePacker::Pack(tables));

    // The first load gives the expected rows without using the address at all. The second
    // overwrites the same keys with changed values, so the rows compared at the end can only come
    // from the third load.
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(ReadBytes(file), "the file read directly"));
    const std::vector<std::string> direct = LoadedRows(tables);
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(TablePacker::Pack(Blanked(tables)), "blanked"));
    // Guards the test itself: if the blanked load had changed nothing, the final comparison would
    // pass even without a working load.
    ASSERT_NE(LoadedRows(tables), direct);

    // The capture starts after the two preparing loads, so the logged address belongs to the load
    // under test.
    engine::LogCapture log;
    ASSERT_TRUE(ConfigManager::LoadConfig("tables.bytes"));
    EXPECT_EQ(LoadedRows(tables), direct);
    EXPECT_TRUE(log.Contains(ConfigManager::TablesUrl("tables.bytes"), engine::LogLevel::Info));
}

TEST_F(ConfigTablesTest, NamesLeadingOutOfTheDataFolderAreRefused) {
    TestFolder folder;
    folder.Write("outside.bytes", TablePacker::Pack(SampleTables("Outside", 6000)));
    // The data folder is set one level below the file, so a name that climbs out would lead to
    // valid tables. In the second name "a/.." cancels out and the remaining ".." leaves the
    // folder; the third does the same with a backslash, and the empty name is refused too.
    ConfigManager::SetDataFolder((folder.Path() / "data").string());
    for (const char* name : {"../outside.bytes", "a/../../outside.bytes", "..\\outside.bytes", ""}) {
        engine::LogCapture log;
        EXPECT_FALSE(ConfigManager::LoadConfig(name)) << name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << name;
    }
    EXPECT_EQ(LevelCfgMgr::Instance().GetDataByID(6000), nullptr);
}

TEST_F(ConfigTablesTest, ManagerLookupOfAnAbsentKeyIsNull) {
    // Separate managers are used because the shared ones already hold rows from other tests and
    // could not be expected to be empty.
    LevelCfgMgr levels;
    LanguageCfgMgr texts;
    EXPECT_TRUE(levels.Dict().empty());
    EXPECT_EQ(levels.GetDataByID(1), nullptr);
    EXPECT_EQ(texts.GetDataByID("NoSuchKey"), nullptr);
    EXPECT_EQ(LanguageCfgMgr::Instance().GetDataByID("NoSuchKey"), nullptr);
    EXPECT_EQ(&LanguageCfgMgr::Instance(), &LanguageCfgMgr::Instance());

    DynamicPacket packet;
    // Deserialize starts directly at the row count. The four-byte prefix belongs to the file as a
    // whole, so none is written here.
    packet.PackWrite(int32_t{1});
    TablePacker::WriteRow(packet, LanguageCfg{"Key", "", "", "", ""});
    // Writing leaves the position at the end, and without this step Deserialize would find no
    // data.
    packet.Seek(0, SeekOrigin::Begin);
    texts.Deserialize(packet);
    EXPECT_EQ(texts.Dict().size(), 1u);
    EXPECT_EQ(texts.GetDataByID("key"), nullptr);  // keys are case-sensitive
    EXPECT_NE(texts.GetDataByID("Key"), nullptr);
}

// TestExcel: the developer component that runs the same load on its first frame.
class TestExcelTest : public EngineTest {
protected:
    // The override replaces the base version, so EngineTest::SetUp has to be called explicitly;
    // TearDown undoes the steps in reverse order.
    void SetUp() override {
        EngineTest::SetUp();
        mSavedFolder = ConfigManager::DataFolder();
    }
    void TearDown() override {
        ConfigManager::SetDataFolder(mSavedFolder);
        EngineTest::TearDown();
    }
    std::string mSavedFolder;
};

TEST_F(TestExcelTest, OnItsFirstFrameItLoadsTheTablesTheStartUpLoads) {
    ASSERT_TRUE(ConfigManager::LoadConfig(ConfigManager::CfgDataFileName));
    TablePacker::Tables sources;
    std::string error;
    ASSERT_TRUE(TablePacker::ReadFolder(GAME_ASSET_DIR "/tables", sources, error)) << error;
    const std::vector<std::string> startUp = LoadedRows(sources);
    // The managers already hold the right rows from the load above. Overwriting them with changed
    // values makes the component's own load visible.
    ASSERT_TRUE(ConfigManager::LoadConfigBytes(TablePacker::Pack(Blanked(sources)), "blanked"));
    const std::vector<std::string> blanked = LoadedRows(sources);
    ASSERT_NE(blanked, startUp);

    // Its name starts with the streaming-assets folder; the loader puts the data folder before it.
    EXPECT_TRUE(TestExcel::TestFilePath().starts_with(std::string(TestExcel::StreamingAssetsPath) + "/"));
    auto* excel = engine::GameObject::Create("TestExcel")->AddComponent<TestExcel>();
    EXPECT_EQ(LoadedRows(sources), blanked);  // nothing before its first frame
    // One tick is the component's first frame, and the load must be finished when it returns.
    engine::Engine::Tick(0.02f);
    EXPECT_TRUE(excel->IsLoaded());
    EXPECT_EQ(LoadedRows(sources), startUp);
    // Later frames must leave the rows as they are.
    engine::Engine::RunFrames(3, 0.02f);
    EXPECT_EQ(LoadedRows(sources), startUp);
}

}  // namespace
