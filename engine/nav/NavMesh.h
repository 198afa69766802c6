#pragma once
// The navigation mesh of the scene (one at a time), baked with Recast from walkable triangles, queried
// with Detour; its agents move as a Detour crowd in the fixed-step phase (NavSystem). A scene's mesh can
// be baked ahead by the build's asset tools: the bake is stored as resources/nav/<key>.bytes, keyed by
// the collected triangles and the bake settings, and opened in place of a bake when the key matches.
#include <cstdint>
#include <optional>
#include <string>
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
    // The mesh of the meshes under every active NavMeshSurface: the stored bake for their key when there
    // is a valid one, otherwise baked now.
    static bool BuildFromScene(const NavMeshBuildSettings& settings = {});
    // Whether the last BuildFromScene opened a stored bake (false after a bake at run time).
    static bool LastFromStoredBake();

    // The world-space triangles of the meshes under every active NavMeshSurface.
    static void CollectScene(std::vector<Vector3>& vertices, std::vector<int>& triangles);
    // The key of a bake: the triangles (vertices to the millimetre) and the settings.
    static uint64_t BakeKey(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                            const NavMeshBuildSettings& settings);
    // The resource file of a stored bake ("nav/<16 hex digits>.bytes", below resources/).
    static std::string StoredBakePath(uint64_t key);
    // A stored bake: a header with the key and a check sum of the data, then the Detour data; Decode
    // gives the data when the bytes are such a file for `key`, whole.
    static std::vector<unsigned char> EncodeStoredBake(uint64_t key, const std::vector<unsigned char>& data);
    static std::optional<std::vector<unsigned char>> DecodeStoredBake(const std::vector<unsigned char>& bytes,
                                                                      uint64_t key);
    static void Clear();
    static bool HasMesh();
    // The nearest point on the mesh within `maxDistance` of `point`.
    static bool SamplePosition(Vector3 point, Vector3& onMesh, float maxDistance);
    // Corner points of a path between two points on the mesh; empty when there is none.
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to);
};

}  // namespace engine
