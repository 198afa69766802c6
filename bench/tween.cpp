// Cost of one frame of 1,000 running tweens: moves of 1,000 transforms, and number tweens without a
// target, each measured as one Engine::Tick (the late tick advances every tween once).
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kTweens = 1000;

void ThousandTransformMoves(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = GameObject::Create("mover")->transform();
        Tweens::Move(t, {static_cast<float>(i), 1, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    Engine::Tick(1.0f / 60.0f);
    for (auto _ : state) Engine::Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kTweens);
    Engine::Reset();
}
BENCHMARK(ThousandTransformMoves);

void ThousandNumberTweens(benchmark::State& state) {
    Engine::Reset();
    std::vector<float> values(kTweens, 0.0f);
    for (float& v : values)
        Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, LoopType::Restart);
    Engine::Tick(1.0f / 60.0f);
    for (auto _ : state) Engine::Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
    Engine::Reset();
}
BENCHMARK(ThousandNumberTweens);

}  // namespace

BENCHMARK_MAIN();
