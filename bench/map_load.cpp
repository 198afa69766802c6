// A combat map's load as the map manager does it (the map copied under the map root, then its navigation
// mesh), once with the bake the build stored for it and once baked at load.
#include <benchmark/benchmark.h>

#include <vector>

#include "BuildPaths.h"
#include "combat/CombatConst.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "framework/ABResourceManager.h"
#include "framework/Utilities.h"

using namespace engine;

namespace {

void MapLoad(benchmark::State& state) {
    const bool stored = state.range(0) != 0;
    Engine::Reset();
    Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    GameObject::Create("Bundles")->AddComponent<ABResourceManager>();
    GameObject* mapRoot = GameObject::Create("MapRoot");
    const std::string path = Utilities::FormatText(CombatConst::MapPathFormat, "1");
    auto* map = ABResourceManager::Instance()->LoadRes<GameObject>(path);
    if (!map) {
        state.SkipWithError("no combat map in the bundle");
        return;
    }
    int fromStore = 0;
    for (auto _ : state) {
        GameObject* copy = Instantiate(map, mapRoot->transform());
        if (stored) {
            NavMesh::BuildFromScene();
            fromStore += NavMesh::LastFromStoredBake() ? 1 : 0;
        } else {
            std::vector<Vector3> verts;
            std::vector<int> tris;
            NavMesh::CollectScene(verts, tris);
            NavMesh::Build(verts, tris);
        }
        benchmark::DoNotOptimize(NavMesh::HasMesh());
        state.PauseTiming();
        Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["from_stored_bake"] = static_cast<double>(fromStore) / static_cast<double>(state.iterations());
    Engine::Reset();
}

BENCHMARK(MapLoad)->ArgName("stored_bake")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
