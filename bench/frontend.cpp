// Cost of drawing one frame off-screen with SDL's software renderer: 200 UI graphics on a canvas, 200
// flat-shaded 3D boxes through a perspective camera, and both together.
#include "engine/frontend/Frontend.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/FrameRenderer.h"
#include "engine/frontend/LetterBox.h"
#include "engine/frontend/OffscreenTarget.h"
#include "engine/frontend/RenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Builds a fixed scene of UI images, boxes or both, ticks the engine once, then times only the
// drawing of that unchanged scene into an off-screen target. The three benchmarks share one driver
// and differ only in the two counts they pass, where zero leaves that part out. Comparing the
// combined run with the two single ones shows how the costs add up.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Lays the images out in rows of ten, 100 units apart across and 90 up: item 0 sits at (-450,
// -900) and item 199 at (450, 810). At 90 by 80 they leave gaps of 10 units, so they do not
// overlap.
void AddUi(int count) {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::CreateUI("Item", canvas);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetAnchoredPosition(
            {static_cast<float>((i % 10) * 100 - 450), static_cast<float>((i / 10) * 90 - 900)});
        rt->SetSizeDelta({90, 80});
        auto* image = go->AddComponent<Image>();
        image->SetColor({(i % 7) / 7.0f, (i % 5) / 5.0f, 0.5f, 0.8f});
        // Every fourth image is a partly filled one, so 50 of 200 take the filled type.
        if (i % 4 == 0) {
            image->SetType(ImageType::Filled);
            image->SetFillAmount(0.6f);
        }
    }
}

// Rows of twenty boxes, 1.5 units apart: 200 boxes span x from -15 to 13.5 and z from 0 to 13.5.
// The turn is (i * 17) % 90, so box 6 gets 102 % 90 = 12 degrees.
void AddBoxes(int count) {
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    eye->transform()->SetPosition({0, 12, -30});
    eye->transform()->LookAt({0, 0, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, -30, 0});
    for (int i = 0; i < count; ++i) {
        GameObject* box = GameObject::Create("Box");
        box->AddComponent<MeshFilter>()->SetPrimitive("Cube");
        box->AddComponent<MeshRenderer>();
        box->transform()->SetPosition(
            {static_cast<float>(i % 20) * 1.5f - 15, 0, static_cast<float>(i / 20) * 1.5f});
        box->transform()->SetEulerAngles({0, static_cast<float>(i * 17 % 90), 0});
    }
}

void DrawFrames(benchmark::State& state, int graphics, int boxes) {
    Engine::Reset();
    Frontend::PublishScreenSize(kWidth, kHeight);
    if (graphics > 0) AddUi(graphics);
    if (boxes > 0) AddBoxes(boxes);
    Engine::Tick(1.0f / 60.0f);
    // Declared before the device, which draws through its renderer, so it is destroyed after it.
    OffscreenTarget target;
    if (!target.Create(kWidth, kHeight)) {
        state.SkipWithError("no software renderer");
        return;
    }
    RenderDevice device(target.renderer());
    FrameRenderer frame;
    const LetterBox box = LetterBox::Fit(kWidth, kHeight, {1080, 1920});
    for (auto _ : state) {
        // SDL clears with the current draw colour, so black is set again for every frame.
        SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target.renderer());
        frame.Draw(device, box);
        // SDL may queue draw commands; flushing runs them inside the timed iteration.
        SDL_RenderFlush(target.renderer());
        benchmark::DoNotOptimize(target.ReadPixel(kWidth / 2, kHeight / 2));
    }
    state.counters["graphics"] = static_cast<double>(frame.lastGraphicCount());
    state.counters["triangles"] = static_cast<double>(frame.lastTriangleCount());
    Engine::Reset();
}

void Ui200(benchmark::State& state) { DrawFrames(state, 200, 0); }
void Boxes200(benchmark::State& state) { DrawFrames(state, 0, 200); }
void Ui200AndBoxes200(benchmark::State& state) { DrawFrames(state, 200, 200); }

BENCHMARK(Ui200)->Unit(benchmark::kMillisecond);
BENCHMARK(Boxes200)->Unit(benchmark::kMillisecond);
BENCHMARK(Ui200AndBoxes200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
