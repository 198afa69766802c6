// Task records, values and the finish list across days and a year boundary; the reward tables; the skin
// bookkeeping of the user data.
#include <cctype>
#include <string>

#include "RewardsTest.h"
#include "engine/core/Log.h"
#include "rewards/MMOTableLevelDiamond.h"
#include "rewards/MMOTableSkin.h"
#include "rewards/MMOTableTask.h"
#include "rewards/MMOUserData.h"

namespace {

class MMOTasksTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        agent.diamond = 1234;
        agent.level = 7;
        MMOAgentManager::Instance()->Init(&agent);
        SetDate(2026, 40);
    }
    void SetDate(int year, int day) {
        MMOCalendar::SetSource([year, day] { return MMOCalendar::Date{year, day}; });
    }
    static std::shared_ptr<MMOUserData> Data() { return MMOUserData::Instance(); }
    static const MMOTaskRecord* RecordOfType(MMOTaskType type) {
        for (const auto& r : Data()->TaskRecordList())
            if (r.TaskType == type) return &r;
        return nullptr;
    }
    // Redeems the daily reward as the daily screen does: finish, then remove.
    static void ClaimDaily() {
        const MMOTaskRecord daily = *RecordOfType(MMOTaskType::DailyReward);
        Data()->FinishTaskRecord(daily);
        Data()->RemoveTaskRecord(daily.RecordID);
    }

    RecordingAgent agent;
};

TEST_F(MMOTasksTest, FirstCheckMakesTheFiveStandingRecordsWithTheirInitialValues) {
    Data()->CheckTask();
    const auto& list = Data()->TaskRecordList();
    ASSERT_EQ(list.size(), 5u);
    const int ids[] = {-1, -2, 202, 101, 201};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list[i].TaskID, ids[i]);
        EXPECT_EQ(list[i].RecordID, "R" + std::to_string(i + 1));
    }
    EXPECT_EQ(Data()->GetTaskValue(list[3].RecordKey()), 1234);  // GetDiamond: the agent's diamonds
    EXPECT_EQ(Data()->GetTaskValue(list[4].RecordKey()), 7);     // PassLevel: the agent's level
    EXPECT_EQ(list[0].RecordKey(), "R1_-1_2026_40");
    EXPECT_EQ(list[3].RecordKey(), "R4_101");
    EXPECT_TRUE(Data()->IsTaskFinished(list[0]));  // the daily reward is there to claim
    EXPECT_FALSE(Data()->IsTaskFinished(list[3]));

    // A second check adds nothing.
    Data()->CheckTask();
    EXPECT_EQ(Data()->TaskRecordList().size(), 5u);
}

TEST_F(MMOTasksTest, DailyRewardComesBackOnANewDayAndANewYearButNotTheSameDay) {
    struct Step {
        int year, day;
        bool newDaily;
    };
    // Claimed on day 1; day 15 is another day; day 1 of the next year is another day as well.
    const Step steps[] = {{2026, 1, false}, {2026, 15, true}, {2026, 15, false}, {2027, 1, true}, {2027, 15, true}};
    SetDate(2026, 1);
    Data()->CheckTask();
    ClaimDaily();
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.year << "/" << s.day);
        SetDate(s.year, s.day);
        const size_t before = Data()->TaskRecordList().size();
        Data()->CheckTask();
        EXPECT_EQ(Data()->TaskRecordList().size(), before + (s.newDaily ? 1 : 0));
        if (RecordOfType(MMOTaskType::DailyReward)) ClaimDaily();
        // Only today's daily entries stay in the finish list.
        for (const auto& entry : Data()->TaskFinishList())
            EXPECT_EQ(entry, "-1|DailyReward|" + std::to_string(s.day) + "|" + std::to_string(s.year));
    }
    // The record IDs keep counting.
    SetDate(2027, 16);
    Data()->CheckTask();
    EXPECT_EQ(RecordOfType(MMOTaskType::DailyReward)->RecordID, "R9");
}

TEST_F(MMOTasksTest, FinishListMatchesWholeIdsAndDailyValuesMoveToANewKeyEachDay) {
    MMOTableTask::LoadFromText(R"({"mDataList":[
        {"TaskID":1,"TaskType":"PassLevel","TargetNum":5,"RewardNum":10,"NextTaskID":15},
        {"TaskID":15,"TaskType":"DailyLevel","TargetNum":3,"RewardNum":99},
        {"TaskID":101,"TaskType":"ServerRank","TargetNum":100},
        {"TaskID":7,"TaskType":"RiseRank","InitialMin":100,"InitialMax":100}]})");
    Data()->GenerateTaskRecord(101);
    const MMOTaskRecord rank = Data()->TaskRecordList().back();
    EXPECT_EQ(Data()->GetTaskValue(rank.RecordKey()), 9999);
    EXPECT_FALSE(Data()->IsTaskFinished(rank));
    Data()->SetTaskValue(rank.RecordKey(), 100);
    EXPECT_TRUE(Data()->IsTaskFinished(rank));
    Data()->FinishTaskRecord(rank);
    EXPECT_TRUE(Data()->HasFinishedTaskOfID(101));
    EXPECT_FALSE(Data()->HasFinishedTaskOfID(1));
    EXPECT_FALSE(Data()->HasFinishedTaskOfID(10));

    Data()->GenerateTaskRecord(7);
    EXPECT_EQ(Data()->GetTaskValue(Data()->TaskRecordList().back().RecordKey()), 100);

    // A chain record moves to a daily row: same ID and prize, a value per day.
    Data()->GenerateTaskRecord(1);
    const std::string id = Data()->TaskRecordList().back().RecordID;
    Data()->ModifyTaskRecord(id, 15);
    const MMOTaskRecord daily = Data()->TaskRecordList().back();
    EXPECT_EQ(daily.RewardNum, 10);
    EXPECT_EQ(daily.TaskType, MMOTaskType::DailyLevel);
    Data()->AddValueOfType(MMOTaskType::DailyLevel, 2);
    EXPECT_EQ(Data()->GetTaskValue(daily.RecordKey()), 2);
    SetDate(2026, 41);
    EXPECT_EQ(Data()->GetTaskValue(daily.RecordKey()), 0);
    const int64_t version = Data()->DataVersion();
    Data()->SetTaskValue(daily.RecordKey(), 5);  // no value for the new day yet: dropped, not saved
    EXPECT_EQ(Data()->DataVersion(), version);
    Data()->CheckTask();
    EXPECT_EQ(Data()->GetTaskValue(daily.RecordKey()), 0);
    EXPECT_FALSE(Data()->TaskValueDic().contains(daily.RecordKeyOn({2026, 40})));
    MMOTableTask::ResetForTests();
}

TEST_F(MMOTasksTest, ShippedTablesHoldEveryRowTheTasksNeed) {
    const MMOTableTask* tasks = MMOTableTask::Instance();
    ASSERT_NE(tasks, nullptr);
    for (int id : {-1, -2, 202, 101, 201}) EXPECT_NE(tasks->GetData(id), nullptr) << id;
    for (const MMODataTask& row : tasks->GetAll()) {
        if (row.TaskType == MMOTaskType::Final || row.NextTaskID == 0) continue;
        EXPECT_NE(tasks->GetData(row.NextTaskID), nullptr) << row.TaskID;
    }
    ASSERT_NE(MMOTableSkin::Instance(), nullptr);
    EXPECT_GT(MMOTableSkin::Instance()->Count(), 0);
    ASSERT_NE(MMOTableLevelDiamond::Instance(), nullptr);
    EXPECT_EQ(MMOTableLevelDiamond::Instance()->GetData(1)->Diamond, 20);
}

// A row's description is what the hub shows when a chain steps into that row (the closing text for a
// Final row): it names the row's own task, and only a rank row carries the points-missing placeholder.
TEST_F(MMOTasksTest, EachShippedAnnouncementDescribesTheTaskItAnnounces) {
    const MMOTableTask* tasks = MMOTableTask::Instance();
    ASSERT_NE(tasks, nullptr);
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    int announced = 0;
    for (const MMODataTask& row : tasks->GetAll()) {
        SCOPED_TRACE(row.TaskID);
        const bool placeholder = row.TaskDesc.find("{0}") != std::string::npos;
        EXPECT_EQ(placeholder, row.TaskType == MMOTaskType::RiseRank);
        if (row.TaskType == MMOTaskType::Final) {
            EXPECT_FALSE(row.TaskDesc.empty());
            continue;
        }
        if (row.TaskType == MMOTaskType::DailyReward || row.TaskType == MMOTaskType::InviteUsers) continue;
        EXPECT_NE(lower(row.TaskDesc).find(lower(row.TaskName)), std::string::npos) << row.TaskDesc;
        // The rows a redeem announces: the next rows of a row of another group.
        for (const MMODataTask& before : tasks->GetAll())
            if (before.NextTaskID == row.TaskID && before.GroupID != row.GroupID) ++announced;
    }
    EXPECT_GT(announced, 0);
}

TEST_F(MMOTasksTest, TableLookupsTakeTheFirstRowClampIndexesAndSkipBadRows) {
    engine::LogCapture log;
    const MMOTableSkin* skins = MMOTableSkin::LoadFromText(R"({"mDataList":[
        {"SkinID":1,"SkinName":"a"},{"SkinID":1,"SkinName":"b"},{"SkinID":"x"},{"SkinID":3,"SkinName":"c"}]})");
    EXPECT_EQ(skins->Count(), 3);
    EXPECT_EQ(skins->GetData(1)->SkinName, "a");
    EXPECT_EQ(skins->GetData(2), nullptr);
    EXPECT_EQ((*skins)[-5].SkinName, "a");
    EXPECT_EQ((*skins)[skins->Count() + 3].SkinName, "c");
    EXPECT_TRUE(log.Contains("row 2 skipped", engine::LogLevel::Error));
    MMOTableSkin::ResetForTests();
    MMODataTask row;
    EXPECT_TRUE(row.Read(nlohmann::json::parse(R"({"TaskID":5,"TaskType":"NoSuchType"})")));
    EXPECT_EQ(row.TaskType, MMOTaskType::Unknown);
}

TEST_F(MMOTasksTest, SkinPiecesAdsAndRedeems) {
    const int skin = MMOTableSkin::Instance()->GetAll().front().SkinID;
    const int64_t start = Data()->DataVersion();
    EXPECT_EQ(Data()->GetSkinPieceCount(skin), 0);
    EXPECT_EQ(Data()->DataVersion(), start);  // the new entry is not saved by itself
    for (int i = 0; i < 9; ++i) Data()->AddSkinAdCount(skin);
    EXPECT_TRUE(Data()->IsSkinAdAvailable(skin));
    Data()->AddSkinAdCount(skin);
    EXPECT_FALSE(Data()->IsSkinAdAvailable(skin));
    const int64_t before = Data()->DataVersion();
    Data()->RedeemSkin(skin);
    Data()->RedeemSkin(skin);
    EXPECT_EQ(Data()->DataVersion(), before + 1);
    EXPECT_TRUE(Data()->IsSkinRedeemed(skin));

    // Everything survives a restart.
    Data()->AddSkinPieceCount(skin, 12);
    Data()->SetUsername("Player One");
    Data()->CheckTask();
    const auto records = Data()->TaskRecordList();
    Restart();
    EXPECT_EQ(Data()->GetSkinPieceCount(skin), 12);
    EXPECT_EQ(Data()->Username(), "Player One");
    EXPECT_EQ(Data()->TaskRecordList(), records);
}

}  // namespace
