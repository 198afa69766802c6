#pragma once
// How a navigation mesh is baked: cell size and height, and the agent it is made for.
namespace engine {

struct NavMeshBuildSettings {
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentHeight = 2.0f;
    float agentRadius = 0.4f;
    float agentClimb = 0.4f;
    float agentMaxSlope = 45.0f;
};

}  // namespace engine
