// A combat map's load, each once with the navigation mesh the build stored for the map and once with it
// baked at load:
//   MapLoad      the map copied under a map root and its navigation mesh, alone
//   GameMapLoad  the real game started up to the main state, then its map manager loading the stored
//                level's map again (MapManager::Init) as at every level entry; the map root moved by a
//                centimetre makes the map's geometry differ from the stored bake, so it is baked at load
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "BuildPaths.h"
#include "combat/CombatConst.h"
#include "combat/MapManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "flow/StartupTimeline.h"
#include "framework/GameController.h"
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

void GameMapLoad(benchmark::State& state) {
    constexpr float kStep = 0.02f;
    const bool stored = state.range(0) != 0;
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("bench-map-load-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    Engine::Reset();
    auto previous = Platform::Set(std::make_unique<TestPlatform>(folder));
    SaveStore::SetRoot(folder);
    Prefs::SetDirectory(folder);
    Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    StartupTimeline::Start();
    SceneManager::LoadScene("Start");
    const bool ready = Engine::RunUntil(
        [] {
            GameController* gc = GameController::Instance();
            return gc && gc->GameSceneState() == SceneState::Main && MapManager::Instance() &&
                   MapManager::Instance()->levelInfo;
        },
        30.0f, kStep);
    MapManager* manager = ready ? MapManager::Instance() : nullptr;
    if (!manager || !manager->mapRoot) {
        state.SkipWithError("the game did not reach the main state with a map");
    } else {
        if (!stored) manager->mapRoot->SetPosition(manager->mapRoot->position() + Vector3{0.01f, 0, 0});
        int fromStore = 0;
        for (auto _ : state) {
            manager->Init();
            fromStore += NavMesh::LastFromStoredBake() ? 1 : 0;
            state.PauseTiming();
            Engine::Tick(kStep);  // the old map goes at the end of the frame
            state.ResumeTiming();
        }
        state.counters["from_stored_bake"] =
            static_cast<double>(fromStore) / static_cast<double>(state.iterations());
    }
    Engine::Reset();
    SaveStore::SetRoot({});
    Prefs::SetFile({});
    Platform::Set(std::move(previous));
    fs::remove_all(folder, ec);
}

BENCHMARK(GameMapLoad)->ArgName("stored_bake")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
