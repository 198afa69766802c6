#pragma once
// The navigation mesh of the scene (one at a time), baked with Recast from walkable triangles, queried
// with Detour; its agents move as a Detour crowd in the fixed-step phase (NavSystem).
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavMesh {
public:
    // Bakes a mesh from world-space triangles (any winding; faces that point down are turned up).
    // Returns false (logged) when nothing walkable came out; the previous mesh is dropped either way.
    static bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                      const NavMeshBuildSettings& settings = {});
    // Bakes from the meshes under every active NavMeshSurface.
    static bool BuildFromScene(const NavMeshBuildSettings& settings = {});
    static void Clear();
    static bool HasMesh();
    // The nearest point on the mesh within `maxDistance` of `point`.
    static bool SamplePosition(Vector3 point, Vector3& onMesh, float maxDistance);
    // Corner points of a path between two points on the mesh; empty when there is none.
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to);
};

}  // namespace engine
