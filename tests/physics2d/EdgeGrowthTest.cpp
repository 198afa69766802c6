// An edge collider grown a point at a time (as a drawn line grows) collides exactly as one given all its
// points at once: the pieces added between steps are there, the earlier ones stay, and a change of shape
// that is not a growth still rebuilds it whole.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

class EdgeGrowthTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(kStep);
    }
    // A kinematic line body at the origin with an edge collider of radius 0.1.
    static EdgeCollider2D* Edge() {
        GameObject* go = GameObject::Create("Line");
        go->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
        auto* edge = go->AddComponent<EdgeCollider2D>();
        edge->SetEdgeRadius(0.1f);
        return edge;
    }
    // Where balls dropped above x = -3.5 .. 3.5 come to rest (their heights), after 3 s.
    static std::vector<float> RestingHeights() {
        std::vector<GameObject*> balls;
        for (int i = 0; i < 8; ++i) {
            GameObject* ball = GameObject::Create("Ball");
            ball->transform()->SetPosition({-3.5f + static_cast<float>(i), 2.0f, 0});
            ball->AddComponent<Rigidbody2D>();
            ball->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
            balls.push_back(ball);
        }
        Engine::RunFor(3.0f, kStep);
        std::vector<float> heights;
        for (GameObject* b : balls) heights.push_back(b->transform()->position().y);
        return heights;
    }
    static std::vector<Vector2> Floor() {
        std::vector<Vector2> points;
        for (int i = 0; i <= 16; ++i) points.push_back({-4.0f + 0.5f * static_cast<float>(i), 0});
        return points;
    }
};

TEST_F(EdgeGrowthTest, AnEdgeGrownPointByPointHoldsWhatTheSameEdgeSetAtOnceHolds) {
    EdgeCollider2D* whole = Edge();
    whole->SetPoints(Floor());
    Engine::RunFrames(1, kStep);
    const std::vector<float> want = RestingHeights();
    for (float y : want) EXPECT_NEAR(y, 0.3f, 0.05f) << "the whole floor holds every ball";
    Engine::Reset();
    Time::SetFixedDeltaTime(kStep);

    // Grown: two points at first, then one or two more between steps.
    EdgeCollider2D* grown = Edge();
    const std::vector<Vector2> floor = Floor();
    grown->SetPoints({floor[0], floor[1]});
    Engine::RunFrames(1, kStep);
    for (size_t i = 2; i < floor.size(); ++i) {
        grown->AddPoint(floor[i]);
        if (i % 3 != 0) Engine::RunFrames(1, kStep);
    }
    Engine::RunFrames(1, kStep);
    EXPECT_EQ(grown->points().size(), floor.size());
    const std::vector<float> got = RestingHeights();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.02f) << "ball " << i;
    EXPECT_NE(Physics2D::OverlapCircle({3.9f, 0}, 0.05f), nullptr) << "the last piece is there";
    EXPECT_NE(Physics2D::OverlapCircle({-3.9f, 0}, 0.05f), nullptr) << "the first piece stayed";

    // A thinner edge is a new shape: rebuilt whole, every piece still there and no thick one left.
    grown->SetEdgeRadius(0.02f);
    grown->AddPoint({4.5f, 0});
    Engine::RunFrames(1, kStep);
    EXPECT_EQ(Physics2D::OverlapCircle({-2.0f, 0.08f}, 0.03f), nullptr) << "an old thick piece was kept";
    EXPECT_NE(Physics2D::OverlapCircle({-2.0f, 0}, 0.03f), nullptr);
    EXPECT_NE(Physics2D::OverlapCircle({4.4f, 0}, 0.03f), nullptr);
}

}  // namespace
