// Cost of the line-drawing mode: one frame of a level with a drawn line beside the raw Box2D step of the
// same world in the same run, and a whole 10-second level simulated headless.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "lines/Line.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Level 3 (a rolling ball, a spinning wheel grabbing spawned bombs, zones and a growing star) with its
// solving line drawn and accepted, as the game has it a moment after the player lifted the finger.
void SetUpLevel() {
    Engine::Reset();
    Log::SetMinimumLevel(LogLevel::Warning);  // the level's information lines are not what is measured
    Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    Time::SetFixedDeltaTime(kFrame);
    EventUtil::Clear();
    GameObject* root = GameObject::Create("LevelRoot");
    Instantiate(Resources::Load<GameObject>("levels/Basic/Level_3"), root->transform());
    GameObject* drawer = GameObject::Create("LinesDrawer");
    GameObject* lineObject = Instantiate(Resources::Load<GameObject>("lines/Line"), drawer->transform());
    Line* line = lineObject->GetComponent<Line>();
    line->SetLineWidth(0.2f);
    for (int i = 0; i <= 25; ++i) line->AddPoint({-1.25f + 0.1f * static_cast<float>(i), -1.8f});
    lineObject->SetTag("Line");
    line->UsePhysics(true);
    EventUtil::SendMessage(GameEventID::EndDrag);
    Engine::Tick(kFrame);
}

void LevelFrame(benchmark::State& state) {
    SetUpLevel();
    Engine::RunFor(1.0f, kFrame);  // the ball is rolling, bombs are falling
    for (auto _ : state) Engine::Tick(kFrame);
    state.counters["bodies"] = static_cast<double>(Physics2DWorld::Get().bodyCount());
    state.counters["colliders"] = static_cast<double>(Physics2DWorld::Get().colliderCount());
    Engine::Reset();
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond);

void RawBox2DStep(benchmark::State& state) {
    SetUpLevel();
    Engine::RunFor(1.0f, kFrame);
    for (auto _ : state) Physics2DWorld::Get().StepRaw(kFrame);
    state.counters["bodies"] = static_cast<double>(Physics2DWorld::Get().bodyCount());
    Engine::Reset();
}
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMicrosecond);

void WholeLevelTenSeconds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        SetUpLevel();
        state.ResumeTiming();
        Engine::RunFor(10.0f, kFrame);
    }
    Engine::Reset();
}
BENCHMARK(WholeLevelTenSeconds)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
