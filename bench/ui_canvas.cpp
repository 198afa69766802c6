// Per-frame costs of the retained UI on a screen-sized form: hit-testing a pointer against 500 images
// in nested panels, and the layout pass (canvas fit, a grid of 400 cells and a column of 100 rows).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

// A canvas with a 20 x 20 grid of image cells and a column of 100 image rows.
void BuildForm() {
    Engine::Reset();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* grid = GameObject::CreateUI("Grid", canvas);
    RectOf(grid)->SetAnchors({0, 0}, {1, 0.5f});
    RectOf(grid)->SetSizeDelta({0, 0});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({50, 40});
    layout->SetSpacing({4, 4});
    for (int i = 0; i < 400; ++i) GameObject::CreateUI("Cell", grid)->AddComponent<Image>();
    GameObject* column = GameObject::CreateUI("Column", canvas);
    RectOf(column)->SetAnchors({0, 0.5f}, {1, 1});
    RectOf(column)->SetSizeDelta({0, 0});
    column->AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 100; ++i) GameObject::CreateUI("Row", column)->AddComponent<Image>();
    CanvasUpdateSystem::UpdateCanvases();
}

void BM_RaycastAll500Images(benchmark::State& state) {
    BuildForm();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({500, 300}));
    Engine::Reset();
}
BENCHMARK(BM_RaycastAll500Images);

void BM_LayoutPass500Children(benchmark::State& state) {
    BuildForm();
    for (auto _ : state) CanvasUpdateSystem::UpdateCanvases();
    Engine::Reset();
}
BENCHMARK(BM_LayoutPass500Children);

}  // namespace

BENCHMARK_MAIN();
