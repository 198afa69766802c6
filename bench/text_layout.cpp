// Cost of laying out a HUD-sized text (40 characters, Latin and Chinese, one colour tag) once the glyph
// metrics are cached, and of a best-fit search.
#include <benchmark/benchmark.h>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace {

constexpr const char* kText = "Level 12 <color=#FFD700>得分 1250</color> 剩余时间 00:45 Go!";

engine::TextSettings HudSettings() {
    engine::TextSettings settings;
    settings.fontSize = 28;
    settings.extents = {320, 120};
    settings.alignment = engine::TextAnchor::MiddleCenter;
    return settings;
}

void BM_Layout40Characters(benchmark::State& state) {
    const engine::Font& font = engine::Font::Default();
    const engine::TextSettings settings = HudSettings();
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextLayout::Build(font, kText, settings));
}
BENCHMARK(BM_Layout40Characters);

void BM_BestFit40Characters(benchmark::State& state) {
    const engine::Font& font = engine::Font::Default();
    engine::TextSettings settings = HudSettings();
    settings.extents = {160, 60};
    settings.bestFit = true;
    settings.minSize = 10;
    settings.maxSize = 40;
    for (auto _ : state) benchmark::DoNotOptimize(engine::TextLayout::Build(font, kText, settings));
}
BENCHMARK(BM_BestFit40Characters);

}  // namespace

BENCHMARK_MAIN();
