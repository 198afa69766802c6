// Every level of the line-drawing mode, played on the fixed-step loop: the level's hint line wins it
// (the referee's win, the win animation, the advanced progress and the win screen) and another line
// fails it (the fail verdict, then the same level loads again).
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "LinesFixture.h"
#include "lines/LevelTipConfig.h"
#include "lines/LevelTipManager.h"
#include "lines/LinesConst.h"

namespace {

using engine::Vector2;

struct LevelCase {
    int level;
    std::vector<Vector2> solve;
    std::vector<Vector2> fail;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << "Level_" << c.level; }

const std::vector<LevelCase> kLevels = {
    {1, {{-2.2f, -2.4f}, {2.2f, -2.4f}}, {{-4.8f, 1.0f}, {-3.2f, 1.0f}}},
    {2, {{-0.65f, -2.8f}, {0.65f, -2.8f}}, {{2.0f, 0.0f}, {4.0f, 0.0f}}},
    {3, {{-1.25f, -1.8f}, {1.25f, -1.8f}}, {{2.0f, -1.0f}, {4.0f, -1.0f}}},
    {4, {{-1.0f, 4.0f}, {0.0f, 0.0f}}, {{-1.5f, 2.0f}, {1.5f, 2.0f}}},
    {5, {{-4.2f, -3.0f}, {-2.8f, -3.0f}}, {{0.5f, -5.2f}, {1.8f, -5.2f}}},
};

class LevelTableTest : public LinesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTableTest, TheSolvingLineWinsAndOpensTheWinScreen) {
    const LevelCase& c = GetParam();
    EnterLevel(c.level, 6);
    if (HasFatalFailure()) return;
    BasicLevelLogic* driver = BasicLevelLogic::Instance();
    ASSERT_TRUE(driver->levelInstance);
    EXPECT_EQ(driver->levelInstance->name(), "Level_" + std::to_string(c.level));

    Stroke(c.solve);
    EXPECT_EQ(mEndDrags, 1);
    ASSERT_TRUE(RunToVerdict());
    EXPECT_EQ(mWins, 1);
    EXPECT_EQ(mFails, 0);
    // The win animation, then the level driver advances the progress and opens the win screen.
    ASSERT_TRUE(RunUntil([] { return Shown(LinesConst::WinFormName); }, 4.0f));
    const LevelInfo info = UserInfo::GetLevelInfoByType(LevelType::Basic);
    EXPECT_EQ(info.CurSelectLv, c.level == 5 ? 1 : c.level + 1);
    EXPECT_EQ(info.MaxPlayerLv, 6);
}

TEST_P(LevelTableTest, AnotherLineFailsAndTheLevelIsPlayedAgain) {
    const LevelCase& c = GetParam();
    EnterLevel(c.level, 6);
    if (HasFatalFailure()) return;
    Stroke(c.fail);
    EXPECT_EQ(mEndDrags, 1);
    ASSERT_TRUE(RunToVerdict());
    EXPECT_EQ(mFails, 1);
    EXPECT_EQ(mWins, 0);
    const engine::GameObject* before = BasicLevelLogic::Instance()->levelInstance.get();
    // After the fail picture the same level loads anew and drawing is allowed again.
    ASSERT_TRUE(RunUntil([before] { return BasicLevelLogic::Instance()->levelInstance.get() != before; }, 4.0f));
    Frame();
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, c.level);
    EXPECT_TRUE(LinesDrawer::Instance()->isCanDraw);
    EXPECT_EQ(LineCount(), 0u);
    EXPECT_FALSE(Shown(LinesConst::WinFormName));
}

TEST_P(LevelTableTest, TheStoredHintIsTheSolvingLine) {
    const LevelCase& c = GetParam();
    auto* config = engine::Resources::Load<LevelTipConfig>("config/LevelTipConfig");
    ASSERT_NE(config, nullptr);
    LvTipCfg tip;
    ASSERT_TRUE(config->GetLvCfg("Level_" + std::to_string(c.level), tip));
    ASSERT_EQ(tip.linePoints.size(), c.solve.size());
    for (size_t i = 0; i < c.solve.size(); ++i) {
        EXPECT_NEAR(tip.linePoints[i].x, c.solve[i].x, 1e-4f);
        EXPECT_NEAR(tip.linePoints[i].y, c.solve[i].y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTableTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level_" + std::to_string(info.param.level); });

}  // namespace
