// The module's saved record: lazy load, flags in the preferences store, data version on every save.
#include "RewardsTest.h"
#include "engine/core/Log.h"

namespace {

// Drives the lazily created user data through first access, restarts and damaged input, then
// compares the values in memory with what the stores hold. The first Instance() call after a start
// loads the record and saves it, so each start raises the version by one. Restart() drops the
// memory but keeps the files, which makes the next Instance() read them again.
class MMOUserDataTest : public RewardsTest {};

TEST_F(MMOUserDataTest, FreshInstallationSetsBothFlagsAndEachStartRaisesTheVersion) {
    auto data = MMOUserData::Instance();
    EXPECT_EQ(data->DataVersion(), 1);
    EXPECT_FALSE(data->HasFirstLoaded());
    EXPECT_EQ(engine::Prefs::GetInt("StorageFirstDefault_MMOUserData"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(MMOUserData::BuildKey()), 1);
    // The key ends in the platform's build ID, so a different build looks up a flag of its own.
    EXPECT_EQ(MMOUserData::BuildKey(), "StorageBuildDefault_MMOUserData" + mPlatform->BuildId());

    MMOUserData::Instance()->FinishLoading();
    EXPECT_EQ(MMOUserData::Instance()->DataVersion(), 2);

    // Version 1 came from the first access and 2 from FinishLoading(); the load after this restart
    // saves 3.
    Restart();
    EXPECT_EQ(MMOUserData::Instance()->DataVersion(), 3);
    EXPECT_TRUE(MMOUserData::Instance()->HasFirstLoaded());
    nlohmann::json stored;
    engine::SaveStore::UseJson("MMOUserData", engine::SaveStore::kDefaultFile,
                               [&](const nlohmann::json& j) { stored = j; });
    EXPECT_EQ(stored.value("mDataVersion", 0), 3);
    EXPECT_EQ(stored.value("mHasFirstLoaded", false), true);
}

TEST_F(MMOUserDataTest, AnUnreadableRecordIsSetAsideAndANewOneStarts) {
    // A string in place of this bool costs the whole record, which goes under a second key while
    // counting restarts at 1. A wrong mSex, in the next test, costs only that field.
    engine::SaveStore::SaveJson("MMOUserData", nlohmann::json{{"mHasFirstLoaded", "yes"}});
    engine::LogCapture log;
    EXPECT_FALSE(MMOUserData::Instance()->HasFirstLoaded());
    EXPECT_EQ(MMOUserData::Instance()->DataVersion(), 1);
    EXPECT_TRUE(log.Contains("MMOUserData_Unreadable", engine::LogLevel::Error));
    EXPECT_TRUE(engine::SaveStore::HasKey("MMOUserData_Unreadable"));
}

// The stored keys stay those of earlier saves, the task record list left out until there is one, and a
// field of the wrong type keeps its default (logged) while the others load.
TEST_F(MMOUserDataTest, StoredFormKeepsItsKeysAndAWrongFieldKeepsItsDefault) {
    const auto storedKeys = [] {
        std::vector<std::string> keys;
        engine::SaveStore::UseJson("MMOUserData", engine::SaveStore::kDefaultFile, [&](const nlohmann::json& j) {
            for (const auto& item : j.items()) keys.push_back(item.key());
        });
        return keys;
    };
    MMOUserData::Instance();
    // nlohmann::json iterates object keys in sorted order, so this list has to be alphabetical to
    // match.
    const std::vector<std::string> fresh = {
        "mDataVersion",      "mHasBeenInvited", "mHasFirstLoaded",    "mHasFirstSubmitted", "mIsGuideFinished",
        "mIsMovieFinished",  "mLastBubbleLevel", "mRecordCount",      "mSex",               "mSkinAdCountDic",
        "mSkinPieceCountDic", "mSkinRedeemList", "mTaskFinishList",   "mTaskValueDic",      "mUsername"};
    EXPECT_EQ(storedKeys(), fresh);

    engine::SaveStore::SaveJson("MMOUserData", nlohmann::json{{"mDataVersion", 7},
                                                               {"mUsername", "Ann"},
                                                               {"mSex", "two"},
                                                               {"mTaskRecordList", nlohmann::json::array()}});
    Restart();
    engine::LogCapture log;
    auto data = MMOUserData::Instance();
    EXPECT_EQ(data->Username(), "Ann");
    EXPECT_EQ(data->Sex(), MMOUserData::DefaultSex);
    EXPECT_TRUE(data->TaskRecordList().empty());
    EXPECT_EQ(data->DataVersion(), 8);
    EXPECT_TRUE(log.Contains("'mSex'", engine::LogLevel::Error));
    std::vector<std::string> withList = fresh;
    // Index 13 falls between mTaskFinishList (12) and mTaskValueDic, the new key's sorted place.
    // Even an empty stored list makes the key be written again.
    withList.insert(withList.begin() + 13, "mTaskRecordList");
    EXPECT_EQ(storedKeys(), withList);
}

}  // namespace
