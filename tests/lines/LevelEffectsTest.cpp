// The level effects in their levels: level 1's pond ripples where the falling rock passes through its 2D
// trigger, and level 5's basket burst is pulled back to its origin once the ball lands in the basket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LinesFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "lines/WaveTexture.h"
#include "lines/fxcone.h"

namespace {

class LevelEffectsTest : public LinesTest {
protected:
    static engine::GameObject* InLevel(std::string_view path) {
        engine::GameObject* level = BasicLevelLogic::Instance()->levelInstance.get();
        engine::Transform* t = level ? level->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The largest height of the surface (0 while it is calm).
    static float Stir(const WaveTexture& wave) {
        float most = 0;
        for (float h : wave.CurrentHeights()) most = std::max(most, std::fabs(h));
        return most;
    }
};

TEST_F(LevelEffectsTest, ThePondRipplesWhereTheRockFallsThrough) {
    EnterLevel(1);
    if (HasFatalFailure()) return;
    engine::GameObject* pond = InLevel("Pond");
    ASSERT_NE(pond, nullptr);
    auto* wave = pond->GetComponent<WaveTexture>();
    ASSERT_NE(wave, nullptr);
    auto* sprite = pond->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->sprite(), nullptr) << "the surface shows its texture through its sprite";
    engine::Texture2D* texture = sprite->sprite()->texture();
    const uint64_t calmVersion = texture->version();
    EXPECT_EQ(Stir(*wave), 0.0f);

    Stroke({{-2.2f, -2.4f}, {2.2f, -2.4f}});  // the solving line; the rock starts to fall
    bool touched = false;
    ASSERT_TRUE(RunUntil([&] { return (touched = touched || wave->isTouched) && !wave->isTouched; }, 4.0f))
        << "the rock did not pass through the pond";
    EXPECT_GT(texture->version(), calmVersion) << "the texture followed the ripples while touched";
    EXPECT_GT(Stir(*wave), 0.5f);
    // The rock fell through the middle of the pond: the disturbance is near the centre column.
    const std::vector<float> heights = wave->CurrentHeights();
    const int w = wave->SiezVe2.x, h = wave->SiezVe2.y;
    float centre = 0, edge = 0;
    for (int y = 0; y < h; ++y) {
        centre = std::max(centre, std::fabs(heights[static_cast<size_t>((w / 2) * h + y)]));
        edge = std::max(edge, std::fabs(heights[static_cast<size_t>(2 * h + y)]));
    }
    EXPECT_GT(centre, edge);
    const uint64_t leftVersion = texture->version();
    Run(0.3f);
    EXPECT_EQ(texture->version(), leftVersion) << "untouched, the texture is not updated";
}

TEST_F(LevelEffectsTest, TheBasketBurstIsPulledToItsOrigin) {
    EnterLevel(5, 6);
    if (HasFatalFailure()) return;
    engine::GameObject* fx = InLevel("BasketFx");
    ASSERT_NE(fx, nullptr);
    auto* system = fx->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(fx->GetComponent<fxcone>(), nullptr);
    EXPECT_FALSE(system->isPlaying());

    Stroke({{-4.2f, -3.0f}, {-2.8f, -3.0f}});
    ASSERT_TRUE(RunUntil([&] { return system->isPlaying(); }, 10.0f)) << "the basket's zone never played the burst";
    Run(0.4f);
    std::vector<engine::Particle> particles(200);
    const int count = system->GetParticles(particles);
    ASSERT_GT(count, 0);
    // Flying out at 3 to 5 units a second, the fastest would be 2 units away by now unpulled.
    float farthest = 0;
    for (int i = 0; i < count; ++i) farthest = std::max(farthest, particles[static_cast<size_t>(i)].position.magnitude());
    EXPECT_LT(farthest, 1.2f);
}

}  // namespace
