// The stores against files planted or damaged on purpose: deep nesting, a FIFO, links at the temporary
// names, bad map entries, out-of-range floats, exhausted set-aside names and wrongly typed preferences.
// None of them hangs or crashes the store, and nothing the player had is overwritten. Also the writer
// thread: writes queued there reach the disk whole, coalesced, and reads wait for them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StorageFile.h"
#include "engine/storage/StoreDocument.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Puts damaged or unusual files where SaveStore and Prefs expect their own and checks that they
// are set aside under numbered .corrupt- names, logged, and followed by a store that still saves.
// A test typically writes raw text to the store's path, calls Restart() to forget what is cached,
// and then reads a key, which makes the store open the file. Both stores and StorageFile keep
// static state, so the fixture points them at a temporary folder and resets them afterwards. The
// last test uses the writer thread, where a setter may return before its data is on disk and
// Flush() waits for it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Wraps raw JSON in the header that SaveStore accepts. The text is pasted in unchecked, so a
// caller can pass broken JSON. The outer object and the values object already account for two
// nesting levels.
std::string SaveDocument(const std::string& values) {
    return "{\"format\":\"savestore\",\"version\":1,\"values\":" + values + "}";
}

// A stored type with a map and a plain field. Self is deduced, so the one field list serves const
// and non-const objects alike. The 1.5 is what speed keeps when the file has no readable value for
// it.
struct Magic {
    std::map<int, float> AcquiredMagicDic;
    float speed = 1.5f;
    template <typename Self, typename Field>
    static void StoreFields(Self& self, Field&& field) {
        field("AcquiredMagicDic", self.AcquiredMagicDic);
        field("speed", self.speed);
    }
};

// Map keys of this type are stored by enumerator name, such as "Basic", not by number.
ENGINE_ENUM(Kind, int, Basic = 1, Rewards = 2)

class HostileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        SaveStore::SetRoot(mRoot);
        Prefs::SetFile(mRoot / Prefs::kFileName);
    }
    // The writer thread setting and the fault hook are static, so leaving either on would change
    // how the next test writes.
    void TearDown() override {
        StorageFile::SetBackgroundWrites(false);
        StorageFile::SetFaultHook({});
        SaveStore::SetRoot({});
        Prefs::SetFile({});
        Prefs::ClearCache();
    }
    // Stands in for a new run of the program. The flush comes first, so that queued writes are on
    // disk before the caches go; otherwise the next read could find an older file.
    static void Restart() {
        StorageFile::Flush();
        SaveStore::ClearCache();
        Prefs::ClearCache();
    }
    fs::path SavePath() const { return mRoot / SaveStore::kDefaultFile; }

    TempFolder mTemp{"engine_hostile"};
    // Initialised from mTemp, so it has to be declared after it: members are initialised in order
    // of declaration.
    fs::path mRoot = mTemp.Path();
};

TEST_F(HostileStoreTest, DeepNestingIsSetAsideAndTheStoreStartsAfresh) {
    EXPECT_EQ(StoreDocument::NestingDepth(Nested(300), 1000), 300);
    // Brackets inside strings don't count, and an escaped quote doesn't end a string. What remains
    // is the outer array, the object and the empty array, a depth of 3.
    EXPECT_EQ(StoreDocument::NestingDepth("[\"[[[[\",{\"a\\\"{{\":[]}]", 1000), 3);
    struct Case {
        const char* what;
        std::string text;
        bool usable;
    };
    // SaveDocument and the object holding "deep" take two levels. With a limit of 256, 254 nested
    // arrays reach exactly 256 and still load, while 255 make 257 and are refused. The last case
    // is never closed, so it is too deep and also incomplete.
    const Case cases[] = {
        {"at the limit", SaveDocument("{\"deep\":" + Nested(StoreDocument::kMaxDepth - 2) + "}"), true},
        {"one past the limit", SaveDocument("{\"deep\":" + Nested(StoreDocument::kMaxDepth - 1) + "}"), false},
        {"50,000 deep", SaveDocument("{\"deep\":" + Nested(50000) + "}"), false},
        {"50,000 open brackets", SaveDocument("{\"deep\":" + std::string(50000, '[')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case keeps the set-aside number at 1; a copy left from the case
        // before would push it up.
        fs::remove_all(mRoot);
        fs::create_directories(mRoot);
        WriteText(SavePath(), c.text);
        Restart();
        LogCapture log;
        EXPECT_EQ(SaveStore::HasKey("deep"), c.usable);
        EXPECT_EQ(fs::exists(mRoot / "save.json.corrupt-1"), !c.usable);
        if (!c.usable) {
            EXPECT_TRUE(log.Contains("nests deeper than 256 levels", LogLevel::Error));
        }
        // The store goes on: a save works and reads back after a restart.
        EXPECT_TRUE(SaveStore::Save("after", 7));
        Restart();
        EXPECT_EQ(SaveStore::Load<int>("after", 0), 7);
    }
}

TEST_F(HostileStoreTest, NonRegularFilesNeverBlockAndAreSetAside) {
    // Opening a FIFO for reading normally waits until someone opens it for writing, which nobody
    // does here. A store that opened it like a plain file would hang the test instead of failing
    // it.
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((mRoot / Prefs::kFileName).c_str(), 0600), 0);
    Restart();
    {
        LogCapture log;
        EXPECT_EQ(SaveStore::Load<int>("a", -1), -1);
        EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        EXPECT_TRUE(log.Contains("not a regular file", LogLevel::Error));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);  // one line each
    }
    struct stat info {};
    // lstat looks at the name itself. Finding a FIFO there shows that the original was renamed,
    // not read and copied.
    ASSERT_EQ(::lstat((mRoot / "save.json.corrupt-1").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(SaveStore::Save("a", 3));
    EXPECT_TRUE(Prefs::SetInt("a", 4));
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("a", -1), 3);
    EXPECT_EQ(Prefs::GetInt("a", -1), 4);

    // A folder under the file's name is set aside too.
    fs::remove(SavePath());
    // This is the second file set aside in the same folder, so it gets number 2, and its contents
    // move with it.
    fs::create_directories(SavePath() / "inside");
    Restart();
    {
        LogCapture log;
        EXPECT_FALSE(SaveStore::HasKey("a"));
    }
    EXPECT_TRUE(fs::is_directory(mRoot / "save.json.corrupt-2" / "inside"));
}

TEST_F(HostileStoreTest, PlantedLinksAtTheTemporaryNamesAreNeverWrittenThrough) {
    const fs::path victim = mTemp / "victim.txt";
    WriteText(victim, "keep me");
    for (const fs::path& file : {SavePath(), mRoot / Prefs::kFileName}) {
        SCOPED_TRACE(file.filename().string());
        // If the temporary file were opened through this link, the write would land in victim.txt
        // and destroy its text.
        fs::create_symlink(victim, StorageFile::TempPathFor(file));
    }
    // A link at the file's own name is replaced by a regular file, its target untouched.
    const fs::path other = mTemp / "other.txt";
    WriteText(other, "{\"format\":\"prefs\",\"version\":1,\"values\":{}}");
    // The target is a valid preferences file, so nothing calls for setting it aside; what is
    // tested is that the write replaces the link and doesn't follow it.
    fs::create_symlink(other, mRoot / Prefs::kFileName);

    EXPECT_TRUE(SaveStore::Save("a", 1));
    EXPECT_TRUE(Prefs::SetInt("a", 2));
    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_EQ(ReadText(other), "{\"format\":\"prefs\",\"version\":1,\"values\":{}}");
    for (const fs::path& file : {SavePath(), mRoot / Prefs::kFileName}) {
        // symlink_status doesn't follow links, so a link left in place would show up as a link and
        // fail the check. A plain exists() would report on the target instead.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
        EXPECT_FALSE(fs::exists(fs::symlink_status(StorageFile::TempPathFor(file)))) << file;
    }
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("a", 0), 1);
    EXPECT_EQ(Prefs::GetInt("a", 0), 2);
}


// A folder (with a file in it) at the temporary names cannot be removed: it is set aside, and this save
// and every later one still reach the disk.
TEST_F(HostileStoreTest, AFolderAtTheTemporaryNamesIsSetAsideAndSavesGoOn) {
    for (const fs::path& file : {SavePath(), mRoot / Prefs::kFileName}) {
        fs::create_directories(StorageFile::TempPathFor(file));
        WriteText(StorageFile::TempPathFor(file) / "inside.txt", "planted");
    }
    EXPECT_TRUE(SaveStore::Save("a", 1));
    EXPECT_TRUE(Prefs::SetInt("a", 2));
    // A second save to the same file shows that the temporary name is free again after the folder
    // was moved off.
    EXPECT_TRUE(SaveStore::Save("a", 3));
    for (const fs::path& file : {SavePath(), mRoot / Prefs::kFileName}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
        EXPECT_FALSE(fs::exists(fs::symlink_status(StorageFile::TempPathFor(file)))) << file;
        fs::path aside = StorageFile::TempPathFor(file);
        // += appends to the file name itself, whereas / would add a further path component.
        aside += ".corrupt-1";
        EXPECT_EQ(ReadText(aside / "inside.txt"), "planted") << file;
    }
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("a", 0), 3);
    EXPECT_EQ(Prefs::GetInt("a", 0), 2);
}
TEST_F(HostileStoreTest, OneBadMapEntryKeepsTheOthers) {
    struct Case {
        const char* what;
        std::string stored;
        std::map<Kind, int> expected;
    };
    const Case cases[] = {
        {"unknown key", R"({"Basic":1,"Bogus":2,"Rewards":3})", {{Kind::Basic, 1}, {Kind::Rewards, 3}}},
        {"wrong value", R"({"Basic":"x","Rewards":3})", {{Kind::Rewards, 3}}},
        {"all good", R"({"Basic":1,"Rewards":3})", {{Kind::Basic, 1}, {Kind::Rewards, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(SavePath(), SaveDocument("{\"levels\":" + c.stored + "}"));
        Restart();
        LogCapture log;
        // The counter is a running total for the process, so only the difference from here counts:
        // 1 for a case with a bad entry and 0 for the clean one.
        const int before = storage_detail::DefaultedFieldCount();
        std::map<Kind, int> read;
        // A map with an unreadable entry still counts as loaded; the entry is left out and
        // reported, and TryLoad returns true.
        EXPECT_TRUE(SaveStore::TryLoad("levels", read));
        EXPECT_EQ(read, c.expected);
        const bool allGood = std::string(c.what) == "all good";
        EXPECT_EQ(storage_detail::DefaultedFieldCount() - before, allGood ? 0 : 1);
        EXPECT_EQ(log.Contains("can't be read; left out", LogLevel::Error), !allGood);
    }
}

TEST_F(HostileStoreTest, NonFiniteFloatsAreRefusedAtReadAndNeverWritten) {
    // 1e308 does not fit a float: the entry keeps its default, the rest of the map reads.
    WriteText(SavePath(), SaveDocument(R"({"magic":{"AcquiredMagicDic":{"0":100,"1":1e308,"2":5.5},"speed":1e308}})"));
    Restart();
    {
        LogCapture log;
        Magic magic;
        EXPECT_TRUE(SaveStore::TryLoad("magic", magic));
        EXPECT_EQ(magic.AcquiredMagicDic, (std::map<int, float>{{0, 100.0f}, {2, 5.5f}}));
        EXPECT_EQ(magic.speed, 1.5f);
        // The messages name the map key or the field, so the damaged value can be found in a large
        // save.
        EXPECT_TRUE(log.Contains("'1' can't be read", LogLevel::Error));
        EXPECT_TRUE(log.Contains("'speed' can't be read", LogLevel::Error));
    }
    // Written: a non-finite entry or field is left out, everything else saved; a bare one is refused.
    Magic magic;
    magic.AcquiredMagicDic = {{0, 100.0f}, {1, std::numeric_limits<float>::infinity()}, {2, NAN}};
    magic.speed = -std::numeric_limits<float>::infinity();
    {
        LogCapture log;
        EXPECT_TRUE(SaveStore::Save("magic", magic));
        EXPECT_FALSE(SaveStore::Save("bare", std::numeric_limits<double>::quiet_NaN()));
        EXPECT_TRUE(log.Contains("not a finite number; left out", LogLevel::Error));
    }
    EXPECT_EQ(ReadText(SavePath()).find("null"), std::string::npos);
    Restart();
    Magic back;
    LogCapture quiet;
    EXPECT_TRUE(SaveStore::TryLoad("magic", back));
    EXPECT_EQ(back.AcquiredMagicDic, (std::map<int, float>{{0, 100.0f}}));
    EXPECT_EQ(back.speed, 1.5f);
    // speed was left out of the file, so it keeps 1.5 without an error: an absent field is normal,
    // while an unreadable one is logged.
    EXPECT_EQ(quiet.Count(LogLevel::Error), 0);
}

TEST_F(HostileStoreTest, ExhaustedSetAsideNumbersNeverOverwriteACopy) {
    // Numbers 1 to 1000 are taken, and 1005 as well. The copy has to go to 1006, one above the
    // highest, and not into the gap at 1001.
    for (int n = 1; n <= 1000; ++n) WriteText(mRoot / ("save.json.corrupt-" + std::to_string(n)), "old");
    WriteText(mRoot / "save.json.corrupt-1005", "older");
    WriteText(SavePath(), "broken save");
    Restart();
    {
        LogCapture log;
        EXPECT_FALSE(SaveStore::HasKey("a"));
        EXPECT_TRUE(log.Contains("set aside as", LogLevel::Error));
    }
    EXPECT_EQ(ReadText(mRoot / "save.json.corrupt-1006"), "broken save");
    EXPECT_EQ(ReadText(mRoot / "save.json.corrupt-1005"), "older");
    EXPECT_EQ(ReadText(mRoot / "save.json.corrupt-1000"), "old");
    EXPECT_TRUE(SaveStore::Save("a", 1));
    EXPECT_EQ(ReadText(mRoot / "save.json.corrupt-1006"), "broken save");
}

TEST_F(HostileStoreTest, WronglyTypedPreferencesLogOneLinePerKey) {
    WriteText(mRoot / Prefs::kFileName,
              R"({"format":"prefs","version":1,"values":{"i":"text","f":[1],"s":5,"big":1e308,"ok":3}})");
    Restart();
    LogCapture log;
    // Each bad key is reported once however often it is read: i, f, s and big make 4 lines, where
    // logging at each read would make 12. A missing key just gives the default and logs nothing.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Prefs::GetInt("i", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("f", -1), -1);
        EXPECT_EQ(Prefs::GetString("s", "d"), "d");
        EXPECT_EQ(Prefs::GetFloat("big", -1), -1);
        EXPECT_EQ(Prefs::GetInt("ok", -1), 3);
        EXPECT_EQ(Prefs::GetInt("missing", -1), -1);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    for (const char* key : {"key i ", "key f ", "key s ", "key big "})
        EXPECT_TRUE(log.Contains(key, LogLevel::Error)) << key;
}

TEST_F(HostileStoreTest, BackgroundWritesCoalesceAndReadsWaitForThem) {
    StorageFile::SetBackgroundWrites(true);
    int replaces = 0;
    // The hook is called at each step of a write, and returning false lets the write go on.
    // Counting BeforeWrite therefore counts the writes that really start.
    StorageFile::SetFaultHook([&replaces](StorageFile::WriteStep step) {
        if (step == StorageFile::WriteStep::BeforeWrite) ++replaces;
        return false;
    });
    for (int i = 1; i <= 200; ++i) {
        EXPECT_TRUE(SaveStore::Save("n", i));
        EXPECT_TRUE(Prefs::SetInt("n", i));
    }
    // What the disk holds once the writer is done: the last values, whole.
    EXPECT_EQ(SaveStore::ReadBytes().empty(), false);
    StorageFile::Flush();
    EXPECT_TRUE(StorageFile::Idle());
    StorageFile::SetFaultHook({});
    // 200 rounds with two stores ask for 400 writes, so any smaller number shows that some were
    // folded together.
    EXPECT_LT(replaces, 400);  // queued writes of one file were folded into one
    const std::string text = ReadText(SavePath());
    EXPECT_NE(text.find("\"n\":200"), std::string::npos) << text;
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("n", 0), 200);
    EXPECT_EQ(Prefs::GetInt("n", 0), 200);

    // A failure on the writer thread is counted and the preferences are written again by Save.
    const auto failedBefore = StorageFile::FailedBackgroundWrites();
    StorageFile::SetFaultHook([](StorageFile::WriteStep) { return true; });
    {
        LogCapture log;
        // With the writer thread on, true means the value was accepted, not that it is on disk.
        // The failure appears only after the flush, in the counter.
        EXPECT_TRUE(Prefs::SetInt("n", 201));
        StorageFile::Flush();
        EXPECT_GT(StorageFile::FailedBackgroundWrites(), failedBefore);
        // The hook is lifted after the flush, so the queued write has surely failed by then and it
        // is Save that brings 201 to the disk.
        StorageFile::SetFaultHook({});
        EXPECT_TRUE(Prefs::Save());
    }
    Restart();
    EXPECT_EQ(Prefs::GetInt("n", 0), 201);
}

}  // namespace
