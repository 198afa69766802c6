// Behaviour of the level number to level id mapping through the remote level order, and of the parsing of
// that order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/LevelCfgMgr.h"
#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "common/GameEnums.h"
#include "tests/data/saved_StoreFixture.h"

namespace {

constexpr int kLevelWithoutRow = 987654;

class ProgressLevelOrderTest : public SavedStoreTest {
protected:
    void SetUp() override {
        SavedStoreTest::SetUp();
        // The level table of the game: ids 1 to 20 and more have rows.
        ASSERT_TRUE(ConfigManager::LoadConfig(ConfigManager::CfgDataFileName));
        ASSERT_EQ(LevelCfgMgr::Instance().GetDataByID(kLevelWithoutRow), nullptr);
    }

    // Remote parameters arrive now, with `text` as the level order.
    void RemoteArrives(std::string text) {
        mRemoteText = std::move(text);
        UserInfo::mIsSDKInit = [] { return true; };
        UserInfo::mGetOnlineBasicLevels = [this] { return mRemoteText; };
    }

    // Draws `lv` many times; every draw must be in `allowed`.
    static void ExpectRandomPicksIn(int lv, LevelType type, const std::set<int>& allowed) {
        for (int i = 0; i < 200; ++i) {
            const int id = UserInfo::GetLvIDByLevelType(lv, type);
            ASSERT_TRUE(allowed.count(id)) << "level " << lv << " gave " << id;
        }
    }

    std::string mRemoteText;
};

TEST_F(ProgressLevelOrderTest, RemoteOrderOfFiveIdsMapsBasicLevels) {
    RemoteArrives("3, 7,x,9,12,2");
    struct Case {
        int lv;
        LevelType type;
        int id;
    };
    const Case cases[] = {
        {1, LevelType::Basic, 3},   {5, LevelType::Basic, 2},  {2, LevelType::Basic, 7},
        {0, LevelType::Basic, 3},   {-4, LevelType::Basic, 3},  // below 1 counts as 1
        {7, LevelType::Rewards, 7},  // the list is not 60 long; the built-in order is the single id 1
    };
    for (const Case& c : cases) EXPECT_EQ(UserInfo::GetLvIDByLevelType(c.lv, c.type), c.id) << c.lv;
    EXPECT_EQ(UserInfo::OnlineLevelOrder, (std::vector<int>{3, 7, 9, 12, 2}));
    ExpectRandomPicksIn(6, LevelType::Basic, {7, 9, 12, 2});  // positions 2 to 5, never the first
}

TEST_F(ProgressLevelOrderTest, BeforeRemoteParametersArriveALevelMapsToItselfThenTheRemoteOrderIsRead) {
    int reads = 0;
    UserInfo::mGetOnlineBasicLevels = [&] {
        ++reads;
        return std::string("3,7,9,12,2");
    };
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(4, LevelType::Basic), 4);
    ExpectRandomPicksIn(9, LevelType::Basic, {2, 3, 4, 5});
    EXPECT_EQ(reads, 0);

    UserInfo::mIsSDKInit = [] { return true; };
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(4, LevelType::Basic), 12);
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(1, LevelType::Basic), 3);
    EXPECT_EQ(reads, 1);  // filled once per run
}

TEST_F(ProgressLevelOrderTest, RemoteTextWithoutAnyNumberGivesTheLevelItself) {
    RemoteArrives("x, ,abc");
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(3, LevelType::Basic), 3);
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(40, LevelType::Rewards), 40);
    EXPECT_EQ(UserInfo::OnlineLevelOrder, (std::vector<int>{1}));
}

TEST_F(ProgressLevelOrderTest, RemoteIdWithoutALevelRowIsNotUsed) {
    RemoteArrives("3,7," + std::to_string(kLevelWithoutRow) + ",9,2");
    engine::LogCapture log;
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(3, LevelType::Basic), 3);  // the built-in order: the level itself
    EXPECT_TRUE(log.Contains(std::to_string(kLevelWithoutRow), engine::LogLevel::Error));
    EXPECT_EQ(UserInfo::GetLvIDByLevelType(2, LevelType::Basic), 7);  // the other ids still apply
}

TEST_F(ProgressLevelOrderTest, OrderTextParsesInTheCLocale) {
    struct Case {
        const char* text;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"3, 7,x,9,12,2", {3, 7, 9, 12, 2}},
        {" +4 ,\t-2\n,5", {4, -2, 5}},
        {"1.5,2e3,0x10,+-3,--1,+,-", {1}},  // decimals, exponents, hex and stray signs don't parse
        {"2147483647,2147483648,-2147483648", {2147483647, -2147483648}},  // 32-bit range only
        {"1 2,3", {3}},
        {"", {1}},
        {",,,", {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(UserInfo::ParseLevelOrder(c.text), c.order) << c.text;
}

}  // namespace
