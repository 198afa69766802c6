// Cost of the runtime's own frame: ticking scenes of active behaviours, and copying a template.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// Times the engine's frame loop and its template copying with a behaviour whose Update only adds
// to a float, so little of the work is its own. Both benchmarks reset the engine before building
// their scene and again at the end, so one run's objects do not reach the next.
class Spinner : public Behaviour {
    ENGINE_TYPE(Spinner, Behaviour)
public:
    float mAngle = 0;
    void Update() override { mAngle += 90.0f * Time::deltaTime(); }
};
ENGINE_REGISTER_TYPE(Spinner) { t.Field("mAngle", &Spinner::mAngle); }

void FrameTick(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    Engine::Tick(1.0f / 60.0f);  // Start runs once
    for (auto _ : state) Engine::Tick(1.0f / 60.0f);
    state.counters["behaviours"] = count;
    Engine::Reset();
}
BENCHMARK(FrameTick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void InstantiateFiftyObjectTemplate(benchmark::State& state) {
    Engine::Reset();
    GameObject* original = GameObject::Create("template");
    GameObject* parent = original;
    for (int i = 1; i < 50; ++i) {
        // Every fifth part starts a new branch at the root and the others hang from the part
        // before: 1 to 4 form one chain, 5 to 9 the next.
        GameObject* child = GameObject::Create("part" + std::to_string(i), i % 5 == 0 ? original : parent);
        child->AddComponent<Spinner>();
        parent = child;
    }
    original->SetActive(false);
    for (auto _ : state) {
        GameObject* copy = Instantiate(original);
        benchmark::DoNotOptimize(copy);
        // Destroyed inside the timed loop, so copies do not pile up and the figure includes their
        // removal.
        Object::DestroyImmediate(copy);
    }
    Engine::Reset();
}
BENCHMARK(InstantiateFiftyObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
