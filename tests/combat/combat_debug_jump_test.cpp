// The debug console's level jump while combat plays: it reaches the scene's combat map, which stores the
// level and reloads the combat scene.
#ifdef GAME_DEBUG_OPTIONS
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "engine/debug/DebugConsole.h"
#include "flow/DebugOptions.h"

namespace {

TEST_F(CombatTest, DebugLevelJumpReachesTheCombatMapWhichStoresAndReloads) {
    StartGameAt(2);
    if (HasFatalFailure()) return;
    // The page as the application object registers it.
    ASSERT_NE(engine::DebugConsole::FindOption(DebugOptions::PageName, DebugOptions::LevelJumpName), nullptr);
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(2, 5, LevelType::Basic));
    engine::Ref<MapManager> old = Map();
    ASSERT_TRUE(engine::DebugConsole::SetInt(DebugOptions::PageName, DebugOptions::LevelJumpName, 7));
    EXPECT_EQ(MapManager::GetInfoByLevelType().CurSelectLv, 7);
    EXPECT_EQ(MapManager::GetInfoByLevelType().MaxPlayerLv, 7);
    ASSERT_TRUE(RunUntil([&] { return !old && MapLoaded(); }, 5.0f));
    EXPECT_EQ(engine::DebugConsole::FindOption(DebugOptions::PageName, DebugOptions::LevelJumpName)->IntValue(), 7);
}

}  // namespace
#endif
