// A combat frame against the library work inside it (Bullet's step and Detour's crowd update, counted
// within the same frames): the real game's level 1 reached by its input script, and a scene of 19 enemies
// (state machines, navigation agents, animators, ragdoll bodies and joints) walking at the player, 50
// projectiles in flight through them and a world-space health bar over each enemy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BuildPaths.h"
#include "RealGame.h"
#include "combat/CombatRandom.h"
#include "combat/EnemyBase.h"
#include "combat/SkillItem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ABResourceManager.h"
#include "framework/HUDComponent.h"
#include "framework/HpStateBar.h"
#include "framework/ObjectPool.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // a headless frame
constexpr float kFixedStep = 0.02f;     // the game's fixed step
constexpr int kEnemies = 19;
constexpr int kProjectiles = 50;

struct CombatWorld {
    std::vector<Ref<SkillItem>> projectiles;
    HUDComponent* hud = nullptr;
};

std::vector<EnemyBase*> EnemyList() {
    std::vector<EnemyBase*> out;
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects())
        if (auto* e = root->GetComponent<EnemyBase>()) out.push_back(e);
    return out;
}

void PlaceProjectile(SkillItem* p, int i) {
    Transform* t = p->transform();
    t->SetPosition({-6.0f + 0.25f * static_cast<float>(i), 1.0f, -2.0f - 0.3f * static_cast<float>(i % 10)});
    t->SetRotation(Quaternion::identity());
    p->GetComponent<Rigidbody>()->SetVelocity({0, 0, 12});
}

// The combat scene of the benchmarks; the frame loop runs one fixed step per frame.
CombatWorld Build() {
    Engine::Reset();
    Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    Time::SetFixedDeltaTime(kFixedStep);
    CombatRandom::Seed(7);
    CombatWorld w;
    GameObject::Create("Bundles")->AddComponent<ABResourceManager>();
    GameObject::Create("Pools")->AddComponent<ObjectPool>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 12, -14});
    cam->transform()->SetEulerAngles({35, 0, 0});

    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetLocalScale({6, 1, 6});
    ground->AddComponent<MeshFilter>()->SetPrimitive("Plane");
    ground->AddComponent<NavMeshSurface>();
    ground->AddComponent<BoxCollider>()->SetSize({10, 0.2f, 10});
    NavMesh::BuildFromScene();

    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 0, -26});
    for (int i = 0; i < kEnemies; ++i) {
        auto* model =
            ABResourceManager::Instance()->LoadRes<GameObject>("Enemy/Enemy_" + std::to_string(i + 1));
        GameObject* e =
            Instantiate(model, Vector3{-9.0f + static_cast<float>(i), 0, 20.0f + static_cast<float>(i % 3)},
                        Quaternion::Euler(0, 180, 0));
        e->GetComponent<EnemyBase>()->SetTarget(player->transform());
    }
    auto* itemTemplate = Resources::Load<GameObject>("combat/SkillItem");
    for (int i = 0; i < kProjectiles; ++i) {
        GameObject* p = Instantiate(itemTemplate);
        auto* item = p->GetComponent<SkillItem>();
        item->targetTag = "Enemy";
        PlaceProjectile(item, i);
        w.projectiles.emplace_back(item);
    }

    // The HUD: a screen canvas and a health bar over every enemy.
    GameObject* hudRoot = GameObject::CreateUI("HUDRoot");
    hudRoot->AddComponent<Canvas>();
    GameObject* templ = GameObject::CreateUI("HpStateBar");
    templ->SetActive(false);
    templ->AddComponent<CanvasGroup>();
    auto* bar = templ->AddComponent<HpStateBar>();
    GameObject* barRect = GameObject::CreateUI("Bar", templ);
    bar->mRectBar = dynamic_cast<RectTransform*>(barRect->transform());
    bar->mImgCurrent = GameObject::CreateUI("Current", barRect)->AddComponent<Image>();
    bar->mImgStay = GameObject::CreateUI("Stay", barRect)->AddComponent<Image>();
    GameObject* host = GameObject::Create("HUD");
    host->SetActive(false);
    w.hud = host->AddComponent<HUDComponent>();
    w.hud->mHUDInstanceRoot = hudRoot->transform();
    w.hud->mConfigs = {{"HpStateBar", templ, 1, kEnemies}};
    w.hud->SetUsedCamera(cam->GetComponent<Camera>());
    host->SetActive(true);
    Engine::Tick(kFrame);
    for (EnemyBase* e : EnemyList())
        w.hud->ShowHUD<HpStateBar>(e->transform(), 2.5f)->InitStateBar(false, 1, Color::green(), 1);
    Engine::RunFrames(30, kFrame);  // every path planned, every body built
    return w;
}

void KeepProjectilesInFlight(CombatWorld& w) {
    for (size_t i = 0; i < w.projectiles.size(); ++i)
        if (SkillItem* p = w.projectiles[i].get(); p && p->transform()->position().z > 26.0f)
            PlaceProjectile(p, static_cast<int>(i));
}

// The 19-enemy frame as the game runs it (frames of 1/60 s over the game's fixed step), with the Bullet
// step and Detour crowd update counted inside the same frames.
void CombatFrameVsLibrarySteps(benchmark::State& state) {
    CombatWorld w = Build();
    bench::FrameMeter meter;
    for (auto _ : state) {
        meter.Measure([] { Engine::Tick(kFrame); });
        KeepProjectilesInFlight(w);
    }
    meter.Report(state);
    state.counters["bodies"] = PhysicsWorld3D::Get().ObjectCount();
    state.counters["agents"] = NavSystem::Get().AgentCount();
    state.counters["joints"] = PhysicsWorld3D::Get().JointCount();
    Engine::Reset();
}

int LiveEnemies() {
    int n = 0;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Enemy"))
        if (go->GetComponent<EnemyBase>()) ++n;
    return n;
}

// The real game on a first launch with the level-1 input script: frames from 12 s (level 1 loaded, the
// tutorial up) to the win at 30.5 s, each timed whole, with the Bullet step and the Detour crowd update
// counted inside it.
void CombatLevelOneVsLibrarySteps(benchmark::State& state) {
    bench::RealGame game({"combat_level1.input", ""});
    game.RunTo(12.0);
    int enemies = 0;
    bench::FrameMeter meter;
    for (auto _ : state) {
        meter.Measure([&game] { game.Frame(); });
        enemies = std::max(enemies, LiveEnemies());
    }
    meter.Report(state);
    state.counters["enemies"] = enemies;
    state.counters["bodies"] = PhysicsWorld3D::Get().ObjectCount();
}

// The same frames in a window (a display is needed: under Xvfb, `xvfb-run -a bench/bench_combat`): the
// longest time a frame spent off the processor, its pacing wait left out, and the longest frame.
void CombatLevelOneInAWindow(benchmark::State& state) {
    if (!engine::Frontend::HasDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    bench::GameRun run{"combat_level1.input", ""};
    run.window = true;
    bench::RealGame game(run);
    game.RunTo(12.0);
    bench::FrameMeter meter;
    for (auto _ : state)
        meter.Measure([&game] { game.Frame(); },
                      [&game] { return static_cast<int64_t>(game.lastPaceSeconds() * 1e9); });
    meter.Report(state);
}

}  // namespace

// Fixed iteration counts keep every run within the enemies' walk (about 10 s of game time) and the
// level's play (12 s to 30.5 s).
BENCHMARK(CombatLevelOneVsLibrarySteps)->Iterations(1110)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CombatFrameVsLibrarySteps)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(CombatLevelOneInAWindow)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
