// Behaviour of the saved record base: first-run and per-build hooks, their flags in the store, loading a
// stored record, and what happens when the record is missing or can't be read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "data/LevelInfo.h"
#include "data/StorageBase.h"
#include "engine/core/Log.h"
#include "engine/core/Serialize.h"
#include "engine/storage/StoreCodec.h"
#include "engine/storage/SaveStore.h"
#include "tests/data/saved_StoreFixture.h"

namespace {

// A record that counts its hooks in the order they ran.
class CountingRecord : public StorageBase<CountingRecord> {
public:
    // The name under which the record appears in the log, both in the warning about an unreadable
    // record and in the save line.
    static constexpr std::string_view TypeName = "CountingRecord";
    // Static, so the trace survives when a restart or a load replaces the record object. It grows
    // until a test clears it.
    static inline std::string sHooks;  // 'F' first-run, 'B' per-build, 'S' after save

    // A plainly constructed record holds 0 and the first-run hook sets 7, so a 7 shows that the
    // hook really ran.
    int value = 0;

    void ToJson(nlohmann::json& out) const { engine::WriteField(out, "value", value); }
    // Passes on whether the field could be read.
    bool FromJson(const nlohmann::json& in) { return engine::ReadField(in, "value", value); }

protected:
    void InitFirstDefault() override {
        sHooks += 'F';
        value = 7;
    }
    // Leaves the value alone, so a build change must not disturb what was loaded.
    void InitBuildDefault() override { sHooks += 'B'; }
    // Runs only for a save that went through; a refused one leaves no 'S'.
    void HandleSave() override { sHooks += 'S'; }
};

using Base = StorageBase<CountingRecord>;

// Adds a record with traceable hooks to the store fixture. The record's instance is static and
// would carry over from test to test, so it is dropped both before and after each one. Tests shape
// the store, call Restart to forget what is in memory, clear the trace, and then let Instance load
// again.
class SavedStorageBaseTest : public SavedStoreTest {
protected:
    void SetUp() override {
        SavedStoreTest::SetUp();
        Base::ResetInstanceForTests();
        CountingRecord::sHooks.clear();
    }
    void TearDown() override {
        // Dropped before the base class tears down the store the record was loaded from.
        Base::ResetInstanceForTests();
        SavedStoreTest::TearDown();
    }

    // A flag that was never written reads as false.
    static bool StoredFlag(const std::string& key) { return engine::SaveStore::Load<bool>(key, false); }
    // Copies the stored JSON out of the callback, past the record object, so the tests see what
    // was saved and not what is in memory. The result stays null if the callback doesn't run.
    static nlohmann::json StoredRecord() {
        nlohmann::json stored;
        engine::SaveStore::UseJson(Base::RecordKey(), engine::SaveStore::kDefaultFile,
                                   [&](const nlohmann::json& value) { stored = value; });
        return stored;
    }
};

TEST_F(SavedStorageBaseTest, FreshStoreRunsFirstRunThenBuildHookAndSavesRecordAndFlags) {
    EXPECT_EQ(Base::Instance()->value, 7);
    // The save comes last, so what is stored already includes the work of both hooks.
    EXPECT_EQ(CountingRecord::sHooks, "FBS");
    EXPECT_EQ(StoredRecord(), (nlohmann::json{{"value", 7}}));
    EXPECT_TRUE(StoredFlag(Base::FirstRunKey()));
    EXPECT_TRUE(StoredFlag(Base::BuildKey()));
    EXPECT_NE(Base::RecordKey(), Base::FirstRunKey());
    // The flag's key contains the build id. A new build therefore finds no flag of its own and
    // runs the build hook again.
    EXPECT_NE(Base::BuildKey().find(mPlatform->BuildId()), std::string::npos);
}

TEST_F(SavedStorageBaseTest, StoredRecordLoadsAsStoredWithoutHooksOnTheSameBuild) {
    Base::Instance()->value = 42;
    Base::Save();
    Restart<CountingRecord>();
    // The first load and the explicit save have already left letters in the trace.
    CountingRecord::sHooks.clear();

    EXPECT_EQ(Base::Instance()->value, 42);
    EXPECT_EQ(CountingRecord::sHooks, "S");  // every load ends with a save
}

TEST_F(SavedStorageBaseTest, NewBuildOnAnOldStoreRunsOnlyTheBuildHookOnce) {
    Base::Instance()->value = 42;
    Base::Save();
    // Changes the key of the build flag but not that of the first-run flag, which stays set from
    // the first load.
    mPlatform->SetBuildId("next-build");
    // The first restart finds no flag for the new build and runs the build hook before saving. The
    // second finds the flag set by the first and only saves.
    for (const char* expected : {"BS", "S"}) {
        Restart<CountingRecord>();
        CountingRecord::sHooks.clear();
        EXPECT_EQ(Base::Instance()->value, 42);
        EXPECT_EQ(CountingRecord::sHooks, expected);
    }
}

TEST_F(SavedStorageBaseTest, MissingOrUnreadableRecordWithFirstRunFlagStartsFromFirstRunDefaults) {
    struct Case {
        const char* name;
        bool hasRecord;
        nlohmann::json record;
    };
    const Case cases[] = {
        {"missing", false, nullptr},
        {"not a record", true, "garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The load in the previous round saved a good record, which would otherwise still be
        // there.
        engine::SaveStore::DeleteKey(Base::RecordKey());
        if (c.hasRecord) engine::SaveStore::SaveJson(Base::RecordKey(), c.record);
        // With both flags set, a first run and a new build are ruled out, so an 'F' in the trace
        // can come only from the record being missing or unreadable.
        engine::SaveStore::Save(Base::FirstRunKey(), true);
        engine::SaveStore::Save(Base::BuildKey(), true);
        Restart<CountingRecord>();
        CountingRecord::sHooks.clear();
        // Started before Instance is called below, since that call does the loading and logging.
        engine::LogCapture log;

        EXPECT_EQ(Base::Instance()->value, 7);
        EXPECT_EQ(CountingRecord::sHooks, "FS");
        EXPECT_EQ(StoredRecord(), (nlohmann::json{{"value", 7}}));
        EXPECT_TRUE(log.Contains(std::string(CountingRecord::TypeName), engine::LogLevel::Warning));
        if (c.hasRecord) {
            // The unreadable record is kept aside rather than lost.
            nlohmann::json aside;
            engine::SaveStore::UseJson(Base::RecordKey() + std::string(Base::SetAsideKeySuffix),
                                       engine::SaveStore::kDefaultFile,
                                       [&](const nlohmann::json& value) { aside = value; });
            EXPECT_EQ(aside, c.record);
        }
    }
}

TEST_F(SavedStorageBaseTest, FieldOfTheWrongTypeDefaultsAloneAndEveryCorruptCopyIsKept) {
    using Progress = StorageBase<UserData>;
    // These three values differ from the first-run ones, so finding them after a corruption proves
    // they were read. CurSkinID is left at its default.
    Progress::Instance()->Key = 5;
    Progress::Instance()->AcquiredSkinList = {0, 1, 3};
    Progress::Instance()->LevelTypeInfoDic[LevelType::Basic].MaxPlayerLv = 9;
    Progress::Save();
    // A healthy copy from which the two partly damaged records are made, each with a single wrong
    // field.
    nlohmann::json stored;
    engine::SaveStore::UseJson(Progress::RecordKey(), engine::SaveStore::kDefaultFile,
                               [&](const nlohmann::json& value) { stored = value; });

    // Each corruption in turn: a top-level field, a field of a nested record, and a record that is not one.
    nlohmann::json wrongSkin = stored;
    // Text where a number belongs; the nested case below puts a boolean there.
    wrongSkin["CurSkinID"] = "seven";
    nlohmann::json wrongLevel = stored;
    wrongLevel["LevelTypeInfoDic"]["Basic"]["CurSelectLv"] = true;
    const nlohmann::json corrupt[] = {wrongSkin, wrongLevel, "garbage"};
    const std::string aside = Progress::RecordKey() + std::string(Progress::SetAsideKeySuffix);
    // The first copy gets the plain suffix, and later ones count on from 2, so no copy overwrites
    // an earlier one.
    const std::string asideKeys[] = {aside, aside + "_2", aside + "_3"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::SaveStore::SaveJson(Progress::RecordKey(), corrupt[i]);
        // The corrupt record is in the store but not yet loaded; the restart makes the next
        // Instance read it.
        Restart();
        engine::LogCapture log;
        std::shared_ptr<UserData> loaded = Progress::Instance();
        if (i < 2) {
            // The progress is kept; only the field that can't be read takes its default, and the log names it.
            EXPECT_EQ(loaded->Key, 5);
            EXPECT_EQ(loaded->AcquiredSkinList, (std::vector<int>{0, 1, 3}));
            EXPECT_EQ(loaded->LevelTypeInfoDic[LevelType::Basic].MaxPlayerLv, 9);
            EXPECT_EQ(loaded->CurSkinID, 0);
            // For the nested record the log names the inner field, CurSelectLv, not just the
            // dictionary around it.
            EXPECT_TRUE(log.Contains(i == 0 ? "CurSkinID" : "CurSelectLv", engine::LogLevel::Error));
        } else {
            EXPECT_EQ(loaded->Key, 0);  // nothing readable: the first-run defaults
        }
        // Set aside under a key of its own; the earlier copies stay as they were.
        for (size_t k = 0; k <= i; ++k) {
            nlohmann::json kept;
            EXPECT_TRUE(engine::SaveStore::UseJson(asideKeys[k], engine::SaveStore::kDefaultFile,
                                                   [&](const nlohmann::json& value) { kept = value; }));
            EXPECT_EQ(kept, corrupt[k]) << asideKeys[k];
        }
        EXPECT_TRUE(log.Contains(asideKeys[i], engine::LogLevel::Error));
        // The next load of the mended record sets nothing aside.
        Progress::Instance()->Key = 5;
        Progress::Save();
    }
}

TEST_F(SavedStorageBaseTest, SaveBeforeTheFirstLoadLeavesTheStoredRecord) {
    Base::Instance()->value = 42;
    Base::Save();
    Restart<CountingRecord>();
    CountingRecord::sHooks.clear();

    // After the restart no record is in memory. Saving now could only write defaults over the
    // stored 42, so Save refuses and returns false.
    EXPECT_FALSE(Base::Save());
    EXPECT_EQ(CountingRecord::sHooks, "");
    // Without this the check could be answered from the store's cache instead of from what was
    // really written.
    engine::SaveStore::ClearCache();
    EXPECT_EQ(StoredRecord(), (nlohmann::json{{"value", 42}}));
}

TEST_F(SavedStorageBaseTest, LoadRereadsTheStoreAndReplacesTheObject) {
    // Holding the shared pointer keeps the old object alive after Load has put a new one in its
    // place.
    const std::shared_ptr<CountingRecord> before = Base::Instance();
    // Changes the store behind the record's back; the object in memory still holds 7.
    engine::SaveStore::SaveJson(Base::RecordKey(), nlohmann::json{{"value", 9}});

    Base::Load();

    EXPECT_EQ(Base::Instance()->value, 9);
    EXPECT_NE(Base::Instance(), before);
    EXPECT_EQ(before->value, 7);  // a kept object is stale, not gone
}

}  // namespace

namespace {
// LevelInfo holds two numbers and an enum and no object references, so the contexts for designer
// data can answer every reference with null.
struct NoRefsWrite : engine::WriteContext {
    nlohmann::json WriteObjectRef(const engine::Object*) override { return nullptr; }
};
struct NoRefsRead : engine::ReadContext {
    void ResolveObject(const nlohmann::json&, const engine::TypeInfo*, std::function<void(engine::Object*)> assign) override {
        assign(nullptr);
    }
};
}  // namespace

TEST(SavedRecordFieldsTest, OneFieldListServesTheSaveStoreAndDesignerDataAndReadsTheStoredForm) {
    // The selected level and the highest level differ, so two swapped fields would show.
    const LevelInfo info(3, 7, LevelType::Basic);
    nlohmann::json stored;
    engine::StoreCodec<LevelInfo>::Write(stored, info);
    // The form saved files already hold.
    EXPECT_EQ(stored, nlohmann::json::parse(R"({"CurSelectLv": 3, "MaxPlayerLv": 7, "CurLevelType": "Basic"})"));
    NoRefsWrite writeCtx;
    nlohmann::json designer;
    engine::FieldKindOf<LevelInfo>::Write(&info, designer, writeCtx);
    EXPECT_EQ(designer, stored);
    NoRefsRead readCtx;
    LevelInfo fromDesigner;
    // Reads the JSON that the save store's writer made, which checks that the two paths agree on
    // reading as well as on writing.
    engine::FieldKindOf<LevelInfo>::Read(&fromDesigner, stored, readCtx);
    EXPECT_EQ(fromDesigner, info);
    LevelInfo fromStore;
    EXPECT_TRUE(engine::StoreCodec<LevelInfo>::Read(stored, fromStore));
    EXPECT_EQ(fromStore, info);
}

namespace {

// The save line names the record and its size; the player's data itself never reaches the log.
TEST_F(SavedStorageBaseTest, TheSaveLineGivesTheRecordsNameAndSizeNotItsContents) {
    // Loads the record first, because Save refuses to run without one.
    Base::Instance();
    Base::Instance()->value = 987654;
    // Started after the load, so only the lines of the explicit save are captured.
    engine::LogCapture log;
    ASSERT_TRUE(Base::Save());
    // The size is that of the compact JSON text: {"value":987654} makes 16 bytes.
    const std::string size = std::to_string(StoredRecord().dump().size());
    EXPECT_TRUE(log.Contains("StorageBase: saved CountingRecord (" + size + " bytes)"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("987654"), std::string::npos) << line.text;
}

}  // namespace
