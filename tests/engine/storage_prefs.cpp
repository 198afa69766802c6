// Prefs: values survive a restart, bad files are set aside, interrupted writes keep the old file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StorageFile.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Checks that Prefs keeps ints, floats and strings across a restart, and that neither a bad file
// nor a broken write costs the user stored data. Here a setter writes the file before it returns
// and its result tells whether that worked. Restart() drops the in-memory values, so the next read
// has to come from disk; without it a test would only see the cache. Failures are produced through
// StorageFile's fault hook, which stops a write at the step for which it returns true. The hook
// and the store are static, so TearDown resets both.
class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        mFile = mFolder / "prefs.json";
        Prefs::SetFile(mFile);
    }
    void TearDown() override {
        StorageFile::SetFaultHook({});
        Prefs::SetFile({});
        Prefs::ClearCache();
    }
    // Forgets the in-memory store, as a new run of the application would.
    static void Restart() { Prefs::ClearCache(); }

    TempFolder mTemp{"engine_prefs"};
    fs::path mFolder = mTemp.Path();
    fs::path mFile;
};

TEST_F(PrefsTest, ValuesOfEveryKindSurviveARestart) {
    using Value = std::variant<int, float, std::string>;
    // The values sit at the edges of each kind: both int limits, floats such as 0.1 that have no
    // exact binary form and must still come back equal, text that needs escaping, and an empty
    // key.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"zero", 0},
        {"negative", -17},
        {"largest", INT_MAX},
        {"smallest", INT_MIN},
        {"tenth", 0.1f},
        {"volume", 0.75f},
        {"tiny", 1e-30f},
        {"empty text", std::string()},
        {"text", std::string("hello \"quoted\" \\ world")},
        {"chinese", std::string("\xE4\xB8\xAD\xE6\x96\x87")},
        {"", std::string("empty key")},
    };
    for (const auto& [key, value] : cases) {
        // A variant holds one kind at a time, so exactly one of the three get_if calls succeeds
        // and picks the matching setter.
        if (auto* i = std::get_if<int>(&value)) {
            EXPECT_TRUE(Prefs::SetInt(key, *i));
        }
        if (auto* f = std::get_if<float>(&value)) {
            EXPECT_TRUE(Prefs::SetFloat(key, *f));
        }
        if (auto* s = std::get_if<std::string>(&value)) {
            EXPECT_TRUE(Prefs::SetString(key, *s));
        }
    }
    Restart();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Prefs::HasKey(key));
        if (auto* i = std::get_if<int>(&value)) {
            // The defaults differ from all the stored values, so a lost value can't pass as a
            // restored one.
            EXPECT_EQ(Prefs::GetInt(key, 12345), *i);
        }
        if (auto* f = std::get_if<float>(&value)) {
            EXPECT_EQ(Prefs::GetFloat(key, 12345.0f), *f);
        }
        if (auto* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(Prefs::GetString(key, "default"), *s);
        }
    }
}

TEST_F(PrefsTest, MissingKeysAndOtherKindsGiveTheDefault) {
    Prefs::SetInt("count", 3);
    Prefs::SetFloat("ratio", 2.5f);
    Prefs::SetString("name", "abc");
    EXPECT_FALSE(Prefs::HasKey("missing"));
    EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    // The key exists but holds another kind, and the default comes back: 2.5 is not cut to 2, and
    // 3 is not turned into text. Reading an int as a float is the one conversion shown here.
    EXPECT_EQ(Prefs::GetInt("ratio", 9), 9);
    EXPECT_EQ(Prefs::GetInt("name", 9), 9);
    EXPECT_EQ(Prefs::GetString("count", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetFloat("count", 1.5f), 3.0f);  // an integer reads as a float
    Prefs::SetString("count", "now text");            // a key may change kind
    EXPECT_EQ(Prefs::GetInt("count", 9), 9);
    EXPECT_EQ(Prefs::GetString("count"), "now text");
}

TEST_F(PrefsTest, DeletionsAreWrittenAtOnce) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    EXPECT_TRUE(Prefs::DeleteKey("a"));
    // Deleting a key that isn't there counts as success, so callers needn't check first.
    EXPECT_TRUE(Prefs::DeleteKey("never there"));
    Restart();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    EXPECT_TRUE(Prefs::DeleteAll());
    Restart();
    EXPECT_FALSE(Prefs::HasKey("b"));
    // DeleteAll leaves a file without values instead of removing it.
    EXPECT_TRUE(fs::exists(mFile));
}

TEST_F(PrefsTest, BadFilesAreSetAsideAndDefaultsUsed) {
    // The first three are not valid JSON; the others parse but have the wrong shape, format name,
    // version or no header. The binary text is built with its length, 3 bytes plus the 7 of
    // "garbage", because it begins with a zero byte that would otherwise end it at once.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"truncated", R"({"format":"prefs","version":1,"values":{"a":)"},
        {"binary", std::string("\x00\xFF\x13garbage", 10)},
        {"array", "[1,2,3]"},
        {"other store", R"({"format":"savestore","version":1,"values":{"a":1}})"},
        {"future version", R"({"format":"prefs","version":99,"values":{"a":1}})"},
        {"plain object", R"({"a":1})"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(mFolder);
        fs::create_directories(mFolder);
        WriteText(mFile, content);
        Restart();
        LogCapture log;
        // This read is what opens the file, so the log and the folder can be checked only after
        // it.
        EXPECT_EQ(Prefs::GetInt("a", -1), -1);
        EXPECT_TRUE(log.Contains("set aside", LogLevel::Error));
        const fs::path aside = mFolder / "prefs.json.corrupt-1";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadText(aside), content);
        // The file was moved, not copied, so its name is free for the fresh one.
        EXPECT_FALSE(fs::exists(mFile));
        // The store carries on with a fresh file.
        EXPECT_TRUE(Prefs::SetInt("a", 5));
        Restart();
        EXPECT_EQ(Prefs::GetInt("a", -1), 5);
    }
}

TEST_F(PrefsTest, SetAsideCopiesAreNumberedAndKept) {
    // Each round breaks the file anew in the same folder, so the copies take numbers 1, 2 and 3
    // and each keeps the text of its round.
    for (int round = 1; round <= 3; ++round) {
        WriteText(mFile, "broken " + std::to_string(round));
        Restart();
        LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("x"));
    }
    EXPECT_EQ(ReadText(mFolder / "prefs.json.corrupt-1"), "broken 1");
    EXPECT_EQ(ReadText(mFolder / "prefs.json.corrupt-3"), "broken 3");
}

TEST_F(PrefsTest, InterruptedWriteLeavesTheOldFile) {
    // The new contents take the file's name only at the rename, so a stop at any of these three
    // points leaves the old file whole.
    const StorageFile::WriteStep steps[] = {StorageFile::WriteStep::BeforeWrite,
                                            StorageFile::WriteStep::BeforeSync,
                                            StorageFile::WriteStep::BeforeRename};
    for (StorageFile::WriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        StorageFile::SetFaultHook({});
        // Puts 10 on disk with the hook off. From the second round on, the file holds 30 from the
        // round before.
        ASSERT_TRUE(Prefs::SetInt("coins", 10));
        StorageFile::SetFaultHook([step](StorageFile::WriteStep at) { return at == step; });
        {
            LogCapture log;
            EXPECT_FALSE(Prefs::SetInt("coins", 20));
            EXPECT_TRUE(log.Contains("stopped", LogLevel::Error));
        }
        // The process "dies" here: the next run finds the old value.
        StorageFile::SetFaultHook({});
        // The refused 20 is still in memory at this point; only dropping it shows what the disk
        // holds.
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 10);
        // A leftover temporary file does not get in the way of the next write.
        EXPECT_TRUE(Prefs::SetInt("coins", 30));
        Restart();
        EXPECT_EQ(Prefs::GetInt("coins"), 30);
    }
}

TEST_F(PrefsTest, AFailedWriteIsKeptInMemoryAndWrittenBySave) {
    Prefs::SetInt("level", 1);
    StorageFile::SetFaultHook([](StorageFile::WriteStep) { return true; });
    {
        LogCapture log;
        EXPECT_FALSE(Prefs::SetInt("level", 2));
        // Save tries the disk again and reports failure for as long as the hook stops it. The
        // value stays pending, so the later Save succeeds without another SetInt.
        EXPECT_FALSE(Prefs::Save());
    }
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    StorageFile::SetFaultHook({});
    EXPECT_TRUE(Prefs::Save());
    Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(PrefsTest, RefusesValuesThatCannotBeStored) {
    LogCapture log;
    EXPECT_FALSE(Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(Prefs::SetFloat("inf", std::numeric_limits<float>::infinity()));
    // C3 opens a two-byte UTF-8 sequence, but 28 can't continue one, and FF occurs nowhere in
    // UTF-8. Such values are turned away before they reach memory, so HasKey is false afterwards,
    // unlike a failed write, whose value is kept.
    EXPECT_FALSE(Prefs::SetString("bad text", "\xC3\x28"));
    EXPECT_FALSE(Prefs::SetInt("\xFF key", 1));
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_FALSE(Prefs::HasKey("nan"));
    EXPECT_FALSE(Prefs::HasKey("bad text"));
    // The store still works and writes a clean file.
    EXPECT_TRUE(Prefs::SetInt("good", 1));
    Restart();
    EXPECT_EQ(Prefs::GetInt("good"), 1);
}

TEST_F(PrefsTest, DefaultPlaceIsThePlatformsPersistentFolder) {
    // Set hands back the platform it replaces. It is kept and put back at the end, because the
    // platform is global and later tests use it too.
    auto previous = Platform::Set(std::make_unique<TestPlatform>(mFolder / "persistent"));
    // An empty path clears the choice made in SetUp, so File() is worked out from the platform's
    // folder.
    Prefs::SetFile({});
    EXPECT_EQ(Prefs::File(), mFolder / "persistent" / Prefs::kFileName);
    EXPECT_TRUE(Prefs::SetInt("x", 1));
    EXPECT_TRUE(fs::exists(mFolder / "persistent" / Prefs::kFileName));
    Platform::Set(std::move(previous));
}

}  // namespace
