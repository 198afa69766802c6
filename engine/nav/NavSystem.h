#pragma once
// Holds the Detour navigation mesh, its query and the crowd of agents; moves the agents in the fixed
// step and writes their positions to their transforms.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavMeshAgent;

class NavSystem : public EngineSystem {
public:
    NavSystem();
    ~NavSystem() override;
    static NavSystem& Get();

    bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
               const NavMeshBuildSettings& settings);
    // The Detour mesh data that Build would open for these triangles; empty (logged) when nothing
    // walkable came out. Runs no agent or mesh change.
    static std::vector<unsigned char> Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                           const NavMeshBuildSettings& settings);
    // Opens mesh data from Bake in place of the current mesh; false (logged) when Detour refuses it.
    bool Load(const unsigned char* data, size_t size);
    void Clear();
    bool HasMesh() const;
    bool SamplePosition(Vector3 point, Vector3& onMesh, float maxDistance) const;
    std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to) const;

    void Join(NavMeshAgent* agent);
    void Leave(NavMeshAgent* agent);
    bool SetDestination(NavMeshAgent* agent, Vector3 target);
    void ResetPath(NavMeshAgent* agent);
    bool Warp(NavMeshAgent* agent, Vector3 position);
    int AgentCount() const;

    // Detour's crowd update alone (no parameter sync or write-back): the benchmarks' yardstick.
    void UpdateLibraryOnly(float dt);
    // Moves the crowd by `dt` (the fixed step calls it).
    void Update(float dt);

    void OnFixedStep(float dt) override { Update(dt); }
    void OnReset() override { Clear(); }
    int Order() const override { return 20; }

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
