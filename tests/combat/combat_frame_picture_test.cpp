// An off-screen picture of a combat frame in the middle of a blend: the player, the enemies at their
// points and the projectiles in flight, drawn by the front-end's 3D painter.
#include <cstdlib>

#include "CombatFixture.h"
#include "common/NewSkillType.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/OffscreenTarget.h"

namespace {

TEST_F(CombatTest, OffscreenPictureOfACombatFrameMidBlendIsNotBlank) {
    engine::Frontend::PublishScreenSize(540, 960);
    UserInfo::SetIsReleaseSkill(true);  // a returning player: no tutorial overlay dims the frame
    StartGameAt(1);
    Map()->StartGame();
    Player()->ReleaseNewSkill(static_cast<int>(NewSkillType::Rock), static_cast<int>(NewSkillType::Water));
    ASSERT_TRUE(RunUntil([] { return SkillItemsInFlight() >= 6; }, 3.0f)) << "the jet streamed nothing";

    engine::Frontend frontend;
    engine::OffscreenTarget target;
    ASSERT_TRUE(frontend.RenderOffscreen(target));
    const char* dir = std::getenv("COMBAT_TEST_DUMP");
    const std::string path = std::string(dir ? dir : ::testing::TempDir().c_str()) + "/combat_mid_blend.png";
    EXPECT_TRUE(target.SavePng(path));

    // Not blank: many colours, and the projectiles' orange and the ground's green both present.
    const engine::Color32 background = target.ReadPixel(0, 0);
    int differing = 0, orange = 0, green = 0;
    for (int y = 0; y < target.height(); y += 4)
        for (int x = 0; x < target.width(); x += 4) {
            const engine::Color32 c = target.ReadPixel(x, y);
            if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 30) ++differing;
            if (c.r > 180 && c.g > 90 && c.g < 200 && c.b < 90) ++orange;
            if (c.g > c.r + 20 && c.g > c.b + 20) ++green;
        }
    const int samples = (target.width() / 4) * (target.height() / 4);
    EXPECT_GT(differing, samples / 4);
    EXPECT_GT(orange, 3);
    EXPECT_GT(green, samples / 20);
}

}  // namespace
