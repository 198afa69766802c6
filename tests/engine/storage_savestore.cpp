// SaveStore: typed values and records round-trip through named files; bad files, interrupted writes and
// file names that leave the save folder are handled without losing data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StorageFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace engine;

namespace savetest {

// Members are stored by name both as values and as map keys, but numbers are accepted when
// reading: in NamedEnumsAreStoredByName the key "1" loads as Basic and the value 2 as Rewards.
ENGINE_ENUM(Mode, int, Basic = 1, Rewards = 2)
enum class Element { Fire = 0, Water = 1, Wind = 5 };  // no name table: stored by number

// The initializers matter beyond construction: they are what a loaded record shows for a field
// that its stored object lacks.
struct LevelInfo {
    int CurSelectLv = 1;
    int MaxPlayerLv = 1;
    Mode CurLevelType = Mode::Basic;

    void ToJson(nlohmann::json& out) const {
        WriteField(out, "CurSelectLv", CurSelectLv);
        WriteField(out, "MaxPlayerLv", MaxPlayerLv);
        WriteField(out, "CurLevelType", CurLevelType);
    }
    // Each field is read into the member's current content, so a name that is absent leaves the
    // initializer alone. The names must match those in ToJson letter for letter, or a field would
    // quietly come back as its initializer.
    void FromJson(const nlohmann::json& in) {
        ReadField(in, "CurSelectLv", CurSelectLv);
        ReadField(in, "MaxPlayerLv", MaxPlayerLv);
        ReadField(in, "CurLevelType", CurLevelType);
    }
    // Compares the members one by one, so a field forgotten in ToJson or FromJson makes a round
    // trip unequal, provided the sample value differs from the initializer.
    bool operator==(const LevelInfo&) const = default;
};

struct Task {
    std::string RecordID;
    int TaskID = 0;
    bool operator==(const Task&) const = default;
};
// A record converted by nlohmann's own argument-dependent hooks.
void to_json(nlohmann::json& j, const Task& t) { j = {{"id", t.RecordID}, {"task", t.TaskID}}; }
// at() throws when a name is absent, so a Task is read whole or not at all. This is stricter than
// LevelInfo: {"id":"x"} without "task" makes Load give back the caller's default instead of a
// half-filled record.
void from_json(const nlohmann::json& j, Task& t) {
    j.at("id").get_to(t.RecordID);
    j.at("task").get_to(t.TaskID);
}

// Mixes the shapes a record can hold: enums with and without names, nested records, integer,
// string and enum map keys, hook-converted records and an optional. A new field has to be added to
// both ToJson and FromJson.
struct Progress {
    Mode curLevelType = Mode::Basic;
    std::map<Mode, LevelInfo> LevelTypeInfoDic;
    int Key = 0;
    std::vector<int> AcquiredSkinList;
    std::map<int, float> AcquiredMagicDic;
    std::map<std::string, int> mTaskValueDic;
    std::vector<Task> mTaskRecordList;
    std::map<Element, std::vector<std::string>> notes;
    std::optional<std::int64_t> mDataVersion;

    void ToJson(nlohmann::json& out) const {
        WriteField(out, "curLevelType", curLevelType);
        WriteField(out, "LevelTypeInfoDic", LevelTypeInfoDic);
        WriteField(out, "Key", Key);
        WriteField(out, "AcquiredSkinList", AcquiredSkinList);
        WriteField(out, "AcquiredMagicDic", AcquiredMagicDic);
        WriteField(out, "mTaskValueDic", mTaskValueDic);
        WriteField(out, "mTaskRecordList", mTaskRecordList);
        WriteField(out, "notes", notes);
        WriteField(out, "mDataVersion", mDataVersion);
    }
    void FromJson(const nlohmann::json& in) {
        ReadField(in, "curLevelType", curLevelType);
        ReadField(in, "LevelTypeInfoDic", LevelTypeInfoDic);
        ReadField(in, "Key", Key);
        ReadField(in, "AcquiredSkinList", AcquiredSkinList);
        ReadField(in, "AcquiredMagicDic", AcquiredMagicDic);
        ReadField(in, "mTaskValueDic", mTaskValueDic);
        ReadField(in, "mTaskRecordList", mTaskRecordList);
        ReadField(in, "notes", notes);
        ReadField(in, "mDataVersion", mDataVersion);
    }
    bool operator==(const Progress&) const = default;
};

}  // namespace savetest

namespace {

using namespace savetest;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string, so a caller that expects empty content must check separately that the file exists.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes straight to disk without telling SaveStore, replacing what was there. A file the store
// has already parsed keeps its old values in memory until Restart().
void WriteText(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The store's root sits one level below the temporary folder, so a test can put a real file just
// outside the root and still stay inside its own folder.
class SaveStoreTest : public testing::Test {
protected:
    void SetUp() override {
        mRoot = mBase / "root";
        fs::create_directories(mRoot);
        SaveStore::SetRoot(mRoot);
    }
    void TearDown() override {
        // The fault hook and the root are static state. A hook left behind would make writes fail
        // in whichever test runs next in the same process.
        StorageFile::SetFaultHook({});
        SaveStore::SetRoot({});
    }
    // Forgets everything parsed, as a new run of the application would.
    static void Restart() { SaveStore::ClearCache(); }

    // Saves, restarts and loads back with a default that differs from the value.
    template <typename T>
    static T RoundTrip(const T& value, const T& otherDefault = T{}) {
        // EXPECT is used because ASSERT returns without a value and can't be used here. The
        // restart makes Load parse the file instead of answering from memory. When the value
        // equals T{}, pass another default, or a failed load would look like a success: false is
        // tried with true as its default.
        EXPECT_TRUE(SaveStore::Save("value", value));
        Restart();
        return SaveStore::Load<T>("value", otherDefault);
    }

    // The fields differ from their initializers, so one that is lost on the way shows up as an
    // inequality.
    static Progress SampleProgress() {
        Progress p;
        p.curLevelType = Mode::Rewards;
        p.LevelTypeInfoDic = {{Mode::Basic, {3, 7, Mode::Basic}}, {Mode::Rewards, {1, 2, Mode::Rewards}}};
        p.Key = 1250;
        p.AcquiredSkinList = {0, 1, 4};
        p.AcquiredMagicDic = {{0, 100.0f}, {1, 100.0f}, {2, 37.5f}};
        // The second key contains quotes, which have to be escaped in a JSON object name.
        p.mTaskValueDic = {{"MMORecord_1_101", 3}, {"with \"quotes\"", -1}};
        p.mTaskRecordList = {{"MMORecord_1", 101}, {"MMORecord_2", -2}};
        // Element has no names, so Wind is keyed by its number, 5. Fire keeps an empty list, which
        // must come back as a present key with nothing in it.
        p.notes = {{Element::Wind, {"a", "b"}}, {Element::Fire, {}}};
        // This is 2^53 + 1, the first whole number a double can't hold. If the value passed
        // through a double it would come back as 9007199254740992.
        p.mDataVersion = 9007199254740993LL;
        return p;
    }

    TempFolder mFolder{"engine_savestore"};
    // Members are initialized in declaration order, so mFolder must stay above mBase, whose
    // initializer calls it.
    fs::path mBase = mFolder.Path();
    fs::path mRoot;
};

TEST_F(SaveStoreTest, ValuesOfEveryKindRoundTrip) {
    EXPECT_EQ(RoundTrip(true), true);
    EXPECT_EQ(RoundTrip(false, true), false);
    EXPECT_EQ(RoundTrip(-7), -7);
    EXPECT_EQ(RoundTrip(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min());
    // Too large for a signed 64-bit integer, so it has to travel as an unsigned number to come
    // back unchanged.
    EXPECT_EQ(RoundTrip(std::numeric_limits<std::uint64_t>::max()),
              std::numeric_limits<std::uint64_t>::max());
    // Exact equality is right here: a float widened to double and narrowed again is the same
    // float, as long as the text keeps enough digits.
    EXPECT_EQ(RoundTrip(0.1f), 0.1f);
    EXPECT_EQ(RoundTrip(-1.0e-8), -1.0e-8);
    // Multi-byte UTF-8 next to a newline, a tab and a quote, which JSON text must carry as
    // escapes.
    EXPECT_EQ(RoundTrip(std::string("\xE4\xB8\xAD\xE6\x96\x87 \n\t\"")), "\xE4\xB8\xAD\xE6\x96\x87 \n\t\"");
    EXPECT_EQ(RoundTrip(Mode::Rewards), Mode::Rewards);
    EXPECT_EQ(RoundTrip(Element::Wind), Element::Wind);
    EXPECT_EQ(RoundTrip(std::vector<int>{0, 1, 5}), (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(RoundTrip(std::vector<std::string>{}, {"x"}), std::vector<std::string>{});
    EXPECT_EQ(RoundTrip(std::map<int, float>{{-3, 1.5f}, {10, 100.0f}}),
              (std::map<int, float>{{-3, 1.5f}, {10, 100.0f}}));
    EXPECT_EQ(RoundTrip(std::unordered_map<std::string, int>{{"a", 1}, {"", 2}}),
              (std::unordered_map<std::string, int>{{"a", 1}, {"", 2}}));
    EXPECT_EQ(RoundTrip(std::map<Mode, int>{{Mode::Basic, 1}, {Mode::Rewards, 2}}),
              (std::map<Mode, int>{{Mode::Basic, 1}, {Mode::Rewards, 2}}));
    // A stored empty optional has to be told apart from a missing key: the first loads as empty,
    // the second would give the default, 4.
    EXPECT_EQ(RoundTrip(std::optional<int>(), std::optional<int>(4)), std::optional<int>());
    EXPECT_EQ(RoundTrip(LevelInfo{4, 9, Mode::Rewards}), (LevelInfo{4, 9, Mode::Rewards}));
    EXPECT_EQ(RoundTrip(Task{"r", 3}), (Task{"r", 3}));
    EXPECT_EQ(RoundTrip(std::vector<std::vector<Task>>{{{"a", 1}}, {}}),
              (std::vector<std::vector<Task>>{{{"a", 1}}, {}}));
    EXPECT_EQ(RoundTrip(SampleProgress()), SampleProgress());
    EXPECT_EQ(RoundTrip(nlohmann::json{{"free", {1, "two", nullptr}}}),
              (nlohmann::json{{"free", {1, "two", nullptr}}}));
}

TEST_F(SaveStoreTest, NamedEnumsAreStoredByName) {
    ASSERT_TRUE(SaveStore::Save("progress", SampleProgress()));
    // Parses the file directly, so the checks are on the format on disk and not on what Load makes
    // of it.
    nlohmann::json file = nlohmann::json::parse(ReadText(mRoot / SaveStore::kDefaultFile));
    const nlohmann::json& stored = file["values"]["progress"];
    EXPECT_EQ(stored["curLevelType"], "Rewards");
    EXPECT_TRUE(stored["LevelTypeInfoDic"].contains("Basic"));
    EXPECT_EQ(stored["LevelTypeInfoDic"]["Basic"]["MaxPlayerLv"], 7);
    // JSON object names are strings, so the integer key 2 is written as "2".
    EXPECT_EQ(stored["AcquiredMagicDic"]["2"], 37.5);
    // Numbers written by hand or by an older build still read.
    WriteText(mRoot / "hand.json",
              R"({"format":"savestore","version":1,"values":{"m":{"1":5,"Rewards":6},"t":2}})");
    // The extra parentheses keep the comma inside the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((SaveStore::Load<std::map<Mode, int>>("m", {}, "hand.json")),
              (std::map<Mode, int>{{Mode::Basic, 5}, {Mode::Rewards, 6}}));
    EXPECT_EQ(SaveStore::Load<Mode>("t", Mode::Basic, "hand.json"), Mode::Rewards);
}

TEST_F(SaveStoreTest, AValueOfAnotherTypeGivesTheDefaultAndAnError) {
    SaveStore::Save("text", std::string("abc"));
    // 2^40 doesn't fit a 32-bit int. Loading it as int must give the default; a plain truncation
    // would yield 0.
    SaveStore::Save("big", std::int64_t{1} << 40);
    SaveStore::Save("list", std::vector<int>{1, 2});
    SaveStore::Save("mode", std::string("NoSuchMode"));
    SaveStore::Save("task", nlohmann::json{{"id", "x"}});
    // Opened after the saves, so the count below covers the loads alone: six mismatched loads, one
    // error each.
    LogCapture log;
    EXPECT_EQ(SaveStore::Load<int>("text", 5), 5);
    EXPECT_EQ(SaveStore::Load<int>("big", 5), 5);
    EXPECT_EQ(SaveStore::Load<std::vector<std::string>>("list", {"d"}), std::vector<std::string>{"d"});
    EXPECT_EQ(SaveStore::Load<Mode>("mode", Mode::Basic), Mode::Basic);
    EXPECT_EQ(SaveStore::Load<Task>("task", Task{"d", 1}), (Task{"d", 1}));
    // The stored value is a string and not an object, so the caller's default comes back whole,
    // unlike a record that merely lacks some fields.
    EXPECT_EQ(SaveStore::Load<LevelInfo>("text", LevelInfo{2, 2, Mode::Rewards}),
              (LevelInfo{2, 2, Mode::Rewards}));
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    // A missing key is normal: default, no error.
    log.Clear();
    EXPECT_EQ(SaveStore::Load<int>("missing", 8), 8);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SaveStoreTest, ARecordMissingFieldsKeepsItsConstructorValues) {
    SaveStore::Save("info", nlohmann::json{{"MaxPlayerLv", 6}, {"Unknown", true}});
    // Once the key holds an object, the caller's default plays no part: CurSelectLv comes back as
    // the initializer 1, not 9, MaxPlayerLv is the stored 6, and the unknown name is ignored.
    EXPECT_EQ(SaveStore::Load<LevelInfo>("info", LevelInfo{9, 9, Mode::Rewards}),
              (LevelInfo{1, 6, Mode::Basic}));
}

TEST_F(SaveStoreTest, KeysFilesAndDeletion) {
    EXPECT_FALSE(SaveStore::Exists());
    EXPECT_FALSE(SaveStore::HasKey("a"));
    SaveStore::Save("a", 1);
    SaveStore::Save("a", 2, "other.json");
    // The subfolder doesn't exist yet; saving creates it.
    SaveStore::Save("b", 3, "slots/slot1.json");
    EXPECT_TRUE(SaveStore::Exists());
    EXPECT_TRUE(SaveStore::Exists("slots/slot1.json"));
    EXPECT_EQ(SaveStore::Load<int>("a"), 1);
    EXPECT_EQ(SaveStore::Load<int>("a", 0, "other.json"), 2);
    EXPECT_FALSE(SaveStore::HasKey("b"));
    EXPECT_TRUE(SaveStore::HasKey("b", "slots/slot1.json"));

    EXPECT_TRUE(SaveStore::DeleteKey("a"));
    // Drops the parsed copy, so the next check proves that the deletion reached the disk.
    Restart();
    EXPECT_FALSE(SaveStore::HasKey("a"));
    // Deleting the last key leaves the file in place with no values.
    EXPECT_TRUE(SaveStore::Exists());
    EXPECT_TRUE(SaveStore::DeleteFile("other.json"));
    EXPECT_FALSE(SaveStore::Exists("other.json"));
    // No restart comes before this, so DeleteFile must also forget the parsed copy.
    EXPECT_FALSE(SaveStore::HasKey("a", "other.json"));
    // A valid name with no file behind it counts as success, since the file is gone either way.
    EXPECT_TRUE(SaveStore::DeleteFile("never-made.json"));
}

TEST_F(SaveStoreTest, RepeatedReadsComeFromMemoryUntilTheStoreWrites) {
    SaveStore::Save("a", 1);
    EXPECT_EQ(SaveStore::Load<int>("a"), 1);
    // A change behind the store's back is not seen: the parsed file is held in memory...
    WriteText(mRoot / SaveStore::kDefaultFile, R"({"format":"savestore","version":1,"values":{"a":99}})");
    EXPECT_EQ(SaveStore::Load<int>("a"), 1);
    // ...until the store is told to read again.
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("a"), 99);
}

TEST_F(SaveStoreTest, WholeFileBytesCanBeCopiedAndRestored) {
    SaveStore::Save("progress", SampleProgress());
    SaveStore::Save("flag", true);
    const std::vector<std::uint8_t> copy = SaveStore::ReadBytes();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(std::string(copy.begin(), copy.end()), ReadText(mRoot / SaveStore::kDefaultFile));

    SaveStore::Save("flag", false);
    SaveStore::DeleteKey("progress");
    // Replaces the whole file and must discard the parsed copy too; otherwise the loads below
    // would still see flag as false and no progress.
    EXPECT_TRUE(SaveStore::WriteBytes(SaveStore::kDefaultFile, copy));
    // The replaced file is what is read next, without a restart.
    EXPECT_EQ(SaveStore::Load<Progress>("progress"), SampleProgress());
    EXPECT_TRUE(SaveStore::Load<bool>("flag"));
    EXPECT_TRUE(SaveStore::ReadBytes("missing.json").empty());
}

TEST_F(SaveStoreTest, BadFilesAreSetAsideAndDefaultsUsed) {
    // The binary case states its length, 4, because its leading zero byte would otherwise end the
    // string at once. The last three are valid JSON objects with the wrong format or without
    // values, so parsing alone isn't enough to accept a file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"truncated", R"({"format":"savestore","version":1,"values":{"a":)"},
        {"binary", std::string("\x00\x01\xFE\xFF", 4)},
        {"number", "42"},
        {"prefs file", R"({"format":"prefs","version":1,"values":{"a":1}})"},
        {"no values", R"({"format":"savestore","version":1})"},
        {"plain object", R"({"a":1})"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Clears the files set aside by the previous case, so that the number in the name is 1
        // each time.
        fs::remove_all(mRoot);
        SaveStore::Save("a", 7, "good.json");
        WriteText(mRoot / SaveStore::kDefaultFile, content);
        // Without this the store would answer 8 from the previous case's parsed copy and never
        // look at the bad file.
        Restart();
        LogCapture log;
        EXPECT_EQ(SaveStore::Load<int>("a", -1), -1);
        EXPECT_FALSE(SaveStore::HasKey("a"));
        EXPECT_TRUE(log.Contains("set aside", LogLevel::Error));
        const fs::path aside = mRoot / (std::string(SaveStore::kDefaultFile) + ".corrupt-1");
        // Checked before the content because ReadText gives an empty string for a missing file,
        // which would match the "empty" case.
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadText(aside), content);
        // Other files are untouched and the bad one is replaced by the next save.
        EXPECT_EQ(SaveStore::Load<int>("a", -1, "good.json"), 7);
        EXPECT_TRUE(SaveStore::Save("a", 8));
        Restart();
        EXPECT_EQ(SaveStore::Load<int>("a", -1), 8);
    }
}

TEST_F(SaveStoreTest, InterruptedWriteLeavesTheOldFileReadable) {
    const StorageFile::WriteStep steps[] = {StorageFile::WriteStep::BeforeWrite,
                                            StorageFile::WriteStep::BeforeSync,
                                            StorageFile::WriteStep::BeforeRename};
    for (StorageFile::WriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        StorageFile::SetFaultHook({});
        ASSERT_TRUE(SaveStore::Save("progress", SampleProgress()));
        const std::string before = ReadText(mRoot / SaveStore::kDefaultFile);
        // Returning true stops the write at that step, so each pass breaks off at a different
        // point.
        StorageFile::SetFaultHook([step](StorageFile::WriteStep at) { return at == step; });
        Progress changed = SampleProgress();
        changed.Key = 1;
        {
            LogCapture log;
            EXPECT_FALSE(SaveStore::Save("progress", changed));
            EXPECT_FALSE(SaveStore::WriteBytes(SaveStore::kDefaultFile, std::vector<std::uint8_t>{'x'}));
            EXPECT_TRUE(log.Contains("stopped", LogLevel::Error));
        }
        StorageFile::SetFaultHook({});
        // Even when stopped just before the rename, the new bytes have not touched the real file.
        EXPECT_EQ(ReadText(mRoot / SaveStore::kDefaultFile), before);
        // Reads show what the disk holds, in this run and the next.
        EXPECT_EQ(SaveStore::Load<Progress>("progress"), SampleProgress());
        Restart();
        EXPECT_EQ(SaveStore::Load<Progress>("progress"), SampleProgress());
        // Whatever an interrupted write left behind must not block the next one.
        EXPECT_TRUE(SaveStore::Save("progress", changed));
        Restart();
        EXPECT_EQ(SaveStore::Load<Progress>("progress").Key, 1);
    }
}

TEST_F(SaveStoreTest, FileNamesOutsideTheRootAreRefused) {
    // A valid save file with a = 1. If one of the names below got through to it, Load would return
    // 1 instead of -1.
    WriteText(mBase / "outside.json", R"({"format":"savestore","version":1,"values":{"a":1}})");
    // Some of these, such as "./save.json" and "slots//a.json", would resolve inside the root but
    // are refused as well, because a name must be in plain form.
    const std::vector<std::string> bad = {
        "",
        "../outside.json",
        "/etc/passwd",
        (mBase / "outside.json").string(),
        "a/../../outside.json",
        "..",
        "./save.json",
        "slots//a.json",
        "slots/",
        "a\\b.json",
        std::string("a\0b", 3),
        "\xFF.json",
    };
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(SaveStore::IsValidFileName(name));
        EXPECT_FALSE(SaveStore::Save("a", 2, name));
        EXPECT_EQ(SaveStore::Load<int>("a", -1, name), -1);
        EXPECT_FALSE(SaveStore::HasKey("a", name));
        EXPECT_FALSE(SaveStore::Exists(name));
        EXPECT_FALSE(SaveStore::DeleteKey("a", name));
        // False here, though a valid name that was never made gives true: refusal is not the same
        // as nothing to delete.
        EXPECT_FALSE(SaveStore::DeleteFile(name));
        EXPECT_TRUE(SaveStore::ReadBytes(name).empty());
        EXPECT_FALSE(SaveStore::WriteBytes(name, std::vector<std::uint8_t>{'x'}));
        EXPECT_TRUE(log.Contains("refused", LogLevel::Error));
    }
    EXPECT_EQ(ReadText(mBase / "outside.json"), R"({"format":"savestore","version":1,"values":{"a":1}})");
    EXPECT_TRUE(fs::exists(mBase / "outside.json"));
    // A refused name must not reach the code that sets bad files aside, which would give the file
    // a new name.
    EXPECT_FALSE(fs::exists("/etc/passwd.corrupt-1"));
}

TEST_F(SaveStoreTest, UnstorableValuesAreRefusedAndTheFileKept) {
    SaveStore::Save("a", 1);
    LogCapture log;
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 can't continue it, so the text is invalid and
    // can't be written as JSON.
    EXPECT_FALSE(SaveStore::Save("bad", std::string("\xC3\x28")));
    EXPECT_FALSE(SaveStore::Save("\xFF", 1));
    EXPECT_GE(log.Count(LogLevel::Error), 2);
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("a"), 1);
    EXPECT_FALSE(SaveStore::HasKey("bad"));
}

TEST_F(SaveStoreTest, DefaultRootIsThePlatformsPersistentFolder) {
    auto owned = std::make_unique<TestPlatform>();  // no persistent folder yet
    // Ownership moves to Platform on the next line. This pointer is kept to change the folder
    // later and must not be used once the previous platform is put back.
    TestPlatform* platform = owned.get();
    auto previous = Platform::Set(std::move(owned));
    // An empty root makes the store ask the platform for its folder.
    SaveStore::SetRoot({});
    {
        LogCapture log;
        EXPECT_FALSE(SaveStore::Save("a", 1));
        EXPECT_EQ(SaveStore::Load<int>("a", -1), -1);
        EXPECT_TRUE(log.Contains("no save folder", LogLevel::Error));
        EXPECT_FALSE(fs::exists(SaveStore::kDefaultFile));  // nothing lands in the working folder
    }
    platform->SetPersistentDataPath(mRoot / "persistent");
    // Works without another SetRoot, so the platform's folder is looked up when needed and not
    // remembered from the earlier failure.
    EXPECT_TRUE(SaveStore::Save("a", 1));
    EXPECT_TRUE(fs::exists(mRoot / "persistent" / SaveStore::kDefaultFile));
    // The platform is shared by the whole process, so the earlier one goes back for later tests.
    Platform::Set(std::move(previous));
}

}  // namespace
