// The skin table: every row is found by its id, short or repeated tables are logged rather than fatal,
// the level-reward queries, the shipped table, and the player progress adding only skins the game
// controller's table knows (saved across a restart).
#include <gtest/gtest.h>

#include <vector>

#include "BuildPaths.h"
#include "data/SkinInfoDataConfig.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "framework/GameController.h"
#include "tests/data/saved_StoreFixture.h"

namespace {

// Fields not set here keep the defaults of SkinInfoData, so a row made this way has no model
// assigned by the test.
SkinInfoData Row(int id, GetSkinType type = GetSkinType::FREE, int value = 0) {
    SkinInfoData row;
    row.ID = id;
    row.getType = type;
    row.getValue = value;
    return row;
}

TEST(SkinTable, EveryRowIsFoundByItsId) {
    SkinInfoDataConfig table;
    // The value is tied to the id, so a look-up that returns the wrong row shows up: id 3 must
    // come back with 30.
    for (int id : {0, 1, 2, 3, 4}) table.skinInfoData.push_back(Row(id, GetSkinType::AD, id * 10));
    EXPECT_EQ(table.SkinCount(), 5);
    for (int id : {0, 1, 2, 3, 4}) {
        SkinInfoData cfg;
        ASSERT_TRUE(table.GetSkinCfg(id, cfg)) << id;
        EXPECT_EQ(cfg.ID, id);
        EXPECT_EQ(cfg.getValue, id * 10);
    }
    // Starts with an id that is not in the table, so a failed look-up that writes to its output
    // would be noticed.
    SkinInfoData cfg = Row(42);
    EXPECT_FALSE(table.GetSkinCfg(5, cfg));
    EXPECT_FALSE(table.GetSkinCfg(-1, cfg));
    EXPECT_EQ(cfg.ID, 42);  // untouched

    // Rows added later are seen by the next look-up.
    table.skinInfoData.push_back(Row(7));
    EXPECT_TRUE(table.GetSkinCfg(7, cfg));
    EXPECT_EQ(table.SkinCount(), 6);
}

TEST(SkinTable, ShortOrRepeatedTablesAreLoggedNotFatal) {
    // The count is of distinct ids, not of rows: {0, 1, 0} has three rows but counts as 2. The
    // logged text is only a part of the expected error.
    struct Case {
        std::vector<int> ids;
        int count;
        const char* logged;
    };
    const Case cases[] = {
        {{}, 0, "at least two rows"},
        {{3}, 1, "at least two rows"},
        {{2, 2}, 1, "more than one row: 2"},
        {{0, 1, 0}, 2, "more than one row: 0"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        SkinInfoDataConfig table;
        // The value is the row's position, which tells repeated rows apart: in {0, 1, 0} the two
        // rows of id 0 carry 0 and 2, so reading 0 proves that the first one was kept.
        for (size_t i = 0; i < c.ids.size(); ++i)
            table.skinInfoData.push_back(Row(c.ids[i], GetSkinType::FREE, int(i)));
        EXPECT_EQ(table.SkinCount(), c.count);
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.logged;
        SkinInfoData cfg;
        if (!c.ids.empty()) {
            ASSERT_TRUE(table.GetSkinCfg(c.ids[0], cfg));
            EXPECT_EQ(cfg.getValue, 0);  // the first row of a repeated id is kept
        }
        // Logged once per fill, not on every look-up.
        const int errors = log.Count(engine::LogLevel::Error);
        // No case contains id 99, so this is a miss on a table that has already been read, and it
        // must add no error.
        table.GetSkinCfg(99, cfg);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), errors);
    }
}

TEST(SkinTable, LevelRewardQueries) {
    SkinInfoDataConfig table;
    // Without any LevelReward row the highest reward level is 1, not 0.
    EXPECT_EQ(table.GetLevelRewardMaxLv(), 1);
    // The AD row has the largest value, 9, so a maximum of 8 shows that only LevelReward rows
    // count. Rows 2 and 4 share the value 8, and the look-up below must give the earlier one.
    table.skinInfoData = {Row(0), Row(1, GetSkinType::AD, 9), Row(2, GetSkinType::LevelReward, 8),
                          Row(3, GetSkinType::LevelReward, 3), Row(4, GetSkinType::LevelReward, 8)};
    EXPECT_EQ(table.GetLevelRewardMaxLv(), 8);
    int skin = -1;
    EXPECT_TRUE(table.GetSkinIDByGetValue(8, skin));
    EXPECT_EQ(skin, 2);
    EXPECT_TRUE(table.GetSkinIDByGetValue(3, skin));
    EXPECT_EQ(skin, 3);
    EXPECT_FALSE(table.GetSkinIDByGetValue(9, skin));  // the AD row's value doesn't count
    // Unlike GetSkinCfg, a miss here overwrites the output. Since 0 is also a real skin id, only
    // the returned false tells a miss from a hit.
    EXPECT_EQ(skin, 0);
    EXPECT_FALSE(table.IsShowAllSkins());
}

class SkinProgressTest : public SavedStoreTest {
protected:
    void SetUp() override {
        SavedStoreTest::SetUp();
        engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
};

TEST_F(SkinProgressTest, ShippedTableHasAtLeastFourSkinsWithThreePoses) {
    auto* table = engine::Resources::Load<SkinInfoDataConfig>("config/SkinInfoDataConfig");
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->SkinCount(), 4);
    // Uses the row count as the range of ids, so the shipped ids must run from 0 without a gap.
    for (int id = 0; id < table->SkinCount(); ++id) {
        SkinInfoData row;
        ASSERT_TRUE(table->GetSkinCfg(id, row)) << id;
        engine::GameObject* model = row.skinTemplate.get();
        ASSERT_NE(model, nullptr) << id;
        // The poses sit under a single child of the template, and the count is asserted before
        // GetChild(0) relies on it.
        ASSERT_EQ(model->transform()->childCount(), 1) << id;
        engine::Transform* poses = model->transform()->GetChild(0);
        for (const char* pose : {"idle", "victory", "die"}) EXPECT_NE(poses->Find(pose), nullptr) << pose;
    }
}

TEST_F(SkinProgressTest, AcquiringASkinTheControllersTableKnowsIsSaved) {
    engine::GameObject* app = engine::GameObject::Create("GameController");
    auto* controller = app->AddComponent<GameController>();
    controller->skinData = engine::Resources::Load<SkinInfoDataConfig>("config/SkinInfoDataConfig");

    UserInfo::AddAcquiredSkinList(3);   // a row beyond the first two
    UserInfo::AddAcquiredSkinList(99);  // no such row
    UserInfo::AddAcquiredSkinList(3);   // already owned
    Restart();
    // Skins 0 and 1 are owned from the start, 3 is added once although it was requested twice, and
    // 99 is refused.
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1, 3}));
}

TEST_F(SkinProgressTest, WithoutAControllerNoSkinIsAdded) {
    // The check is installed by hand while no controller exists, so it has to refuse skin 2 by
    // itself.
    UserInfo::mHasSkinCfg = &GameController::HasSkinCfg;
    UserInfo::AddAcquiredSkinList(2);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
}

}  // namespace
