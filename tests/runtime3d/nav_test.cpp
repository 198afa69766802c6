// Navigation meshes baked with Recast and agents moved by the Detour crowd in the fixed step.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/MeshFilter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class NavTest : public EngineTest {
protected:
    // A 20 x 20 floor made of the primitive plane (10 x 10) scaled by 2.
    void BakeFloor() {
        // The tests place agents and targets between -5 and 8 on x and z, so the scaled floor has
        // to lie around the origin.
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetLocalScale({2, 1, 2});
        floor->AddComponent<MeshFilter>()->SetPrimitive("Plane");
        floor->AddComponent<NavMeshSurface>();
        // A fatal assertion returns from this helper only; the calling test still runs on to its
        // own checks.
        ASSERT_TRUE(NavMesh::BuildFromScene());
    }
    NavMeshAgent* Agent(Vector3 at) {
        GameObject* go = GameObject::Create("Agent");
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
};

TEST_F(NavTest, AgentWalksToAnAcceptedDestinationAtItsSpeedAndArrives) {
    BakeFloor();
    NavMeshAgent* agent = Agent({-5, 0, -5});
    agent->SetSpeed(2);
    ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
    EXPECT_TRUE(agent->hasPath());
    Engine::RunFor(2.0f);
    // The agent starts at x = -5, so adding 5 gives the distance covered. At speed 2 for 2 seconds
    // that is at most 4; the upper bound adds 0.2 of slack, and the lower bound leaves time to get
    // up to speed.
    const float travelled = agent->transform()->position().x + 5;
    EXPECT_GT(travelled, 2.0f);
    EXPECT_LT(travelled, 4.2f);  // at most speed x time
    // The whole way is 10 units, 5 seconds at full speed, so the 10 second limit only ends a run
    // that is stuck.
    EXPECT_TRUE(Engine::RunUntil([&] { return agent->HasArrived(); }, 10.0f));
    EXPECT_NEAR(agent->transform()->position().x, 5, 0.1f);
    EXPECT_NEAR(agent->transform()->position().z, -5, 0.1f);
}

TEST_F(NavTest, AgentOffTheMeshIsRefusedUntilWarpedOntoIt) {
    BakeFloor();
    // The floor reaches z = 10, which leaves this agent 30 units beyond its edge.
    NavMeshAgent* agent = Agent({0, 0, 40});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_TRUE(agent->Warp({1, 0, 1}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({0, 0, 0}));
    EXPECT_FALSE(agent->SetDestination({0, 0, 60}));  // nowhere near the mesh
}

TEST_F(NavTest, AgentsEnabledBeforeTheBakeJoinWhenTheMeshComes) {
    NavMeshAgent* agent = Agent({1, 0, 1});
    // With no mesh baked yet there is nothing to stand on, so the request is refused. After the
    // bake the same agent must accept one without a frame, a warp or being enabled again.
    EXPECT_FALSE(agent->SetDestination({3, 0, 3}));
    BakeFloor();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({3, 0, 3}));
}

TEST_F(NavTest, StoppedDisabledOrFrozenAgentsDoNotMove) {
    BakeFloor();
    NavMeshAgent* agent = Agent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    agent->SetIsStopped(true);
    Engine::RunFor(1.0f);
    EXPECT_NEAR(agent->transform()->position().x, 0, 1e-3f);
    // No new destination is given here: stopping has to keep the path so that the agent can walk
    // on.
    agent->SetIsStopped(false);
    Engine::RunFor(0.5f);
    EXPECT_GT(agent->transform()->position().x, 0.2f);

    // This position is the reference for both the paused clock and the disabled agent.
    const float x = agent->transform()->position().x;
    Time::SetTimeScale(0);
    Engine::RunFor(1.0f);
    EXPECT_NEAR(agent->transform()->position().x, x, 1e-4f);
    // The time scale must be back at 1 before the next check, or the halted clock alone would hold
    // the disabled agent still.
    Time::SetTimeScale(1);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({8, 0, 0}));
    Engine::RunFor(0.5f);
    EXPECT_NEAR(agent->transform()->position().x, x, 1e-4f);
}

TEST_F(NavTest, NothingWalkableIsLoggedAndLeavesNoMesh) {
    LogCapture log;
    EXPECT_FALSE(NavMesh::Build({}, {}));
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_TRUE(log.Contains("no walkable", LogLevel::Error));
    // A wall (vertical faces only) gives no walkable polygons either.
    EXPECT_FALSE(NavMesh::Build({{0, 0, 0}, {0, 4, 0}, {4, 0, 0}}, {0, 1, 2}));
}

TEST_F(NavTest, PathsGoAroundAHole) {
    // Two 10 x 10 squares joined by a 2-wide bridge on the far side.
    std::vector<Vector3> v = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0},      // left square
                              {14, 0, 0}, {14, 0, 10}, {24, 0, 10}, {24, 0, 0},   // right square
                              {10, 0, 8}, {10, 0, 10}, {14, 0, 10}, {14, 0, 8}};  // bridge
    // Every triangle is wound so that its normal points up (+y). For 0, 1, 2 the edges (0, 0, 10)
    // and (10, 0, 10) have the cross product (0, 100, 0).
    std::vector<int> t = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
    ASSERT_TRUE(NavMesh::Build(v, t));
    auto path = NavMesh::CalculatePath({5, 0, 2}, {19, 0, 2});
    // A straight line would have two points; a detour needs at least one corner between them.
    ASSERT_GE(path.size(), 3u);
    float maxZ = 0;
    for (const Vector3& p : path) maxZ = std::max(maxZ, p.z);
    // Both ends lie at z = 2 while the bridge spans z = 8 to 10, so only a path over the bridge
    // gets past 7.5.
    EXPECT_GT(maxZ, 7.5f);
}

}  // namespace
