// Cost of the line-drawing mode in the real game: level 1 picked in the level select and solved by its
// input script, each frame timed whole with the Box2D step counted inside the same frames, and the ten
// seconds of the level's frames summed; and a frame while a stroke scribbled for 30 s is still drawn,
// against the same level's frame before the stroke.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "RealGame.h"
#include "engine/core/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics3d/PhysicsWorld3D.h"

using namespace engine;

namespace {

constexpr double kLevelPicked = 12.2;  // the script's tap on level 1 went up at 12.1 s

// Frames from the pick of level 1 for ten seconds: the line drawn at 15 s, its fall, the countdown.
void LineLevelOneVsBox2DStep(benchmark::State& state) {
    bench::RealGame game({"level1_solve.input", "UIBasicLevelList"});
    game.RunTo(kLevelPicked);
    bench::FrameMeter meter;
    for (auto _ : state) meter.Measure([&game] { game.Frame(); });
    meter.Report(state);
    state.counters["level_10s_cpu_ms"] = meter.totalMs();
    state.counters["bodies"] = static_cast<double>(Physics2DWorld::Get().bodyCount());
    state.counters["colliders"] = static_cast<double>(Physics2DWorld::Get().colliderCount());
    // 3D objects still in the physics world while the line level plays (none once the main scene is gone).
    state.counters["objects_3d"] = static_cast<double>(PhysicsWorld3D::Get().ObjectCount());
}
BENCHMARK(LineLevelOneVsBox2DStep)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Where the pointer is after `t` seconds of scribbling over level 1's free middle, between the hanging
// ball and the pillars (canvas pixels).
Vector2 ScribbleAt(double t) {
    return {270.0f + 200.0f * static_cast<float>(std::sin(t * 2.1)), 480.0f + 70.0f * static_cast<float>(std::sin(t * 3.3))};
}

// The level's frame before anything is drawn, then a stroke held down and moved for `range(0)` seconds;
// the frames measured are the next second of the same stroke. within_2x says whether the frame with
// the long stroke costs at most twice the level's frame.
void ScribbleFrame(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    bench::RealGame game({"", "UIBasicLevelList"});
    std::vector<InputScript::Event> pick(2);
    pick[0] = {12.0f, InputScript::Event::Kind::Down, 182, 381, KeyCode::None};
    pick[1] = {12.1f, InputScript::Event::Kind::Up, 182, 381, KeyCode::None};
    bench::ScriptFeeder::Get().Arm(pick);
    game.RunTo(14.0);
    bench::FrameMeter level;
    while (game.now() + 1e-6 < 15.0) level.Measure([&game] { game.Frame(); });

    const double start = game.now();
    auto move = [&game, start](bool down) {
        const Vector2 c = ScribbleAt(game.now() - start);
        const Vector2 p = bench::ScriptFeeder::ToScreen(c.x, c.y);
        if (down)
            InputFeed::PointerDown(p.x, p.y);
        else
            InputFeed::PointerMove(p.x, p.y);
    };
    move(true);
    game.Frame();
    while (game.now() - start < seconds) {
        move(false);
        game.Frame();
    }
    bench::FrameMeter stroke;
    for (auto _ : state) {
        move(false);
        stroke.Measure([&game] { game.Frame(); });
    }
    stroke.Report(state);
    state.counters["level_frame_us"] = level.frameUs();
    state.counters["vs_level"] = level.frameUs() > 0 ? stroke.frameUs() / level.frameUs() : 0;
    state.counters["within_2x"] = stroke.frameUs() <= 2 * level.frameUs() ? 1 : 0;
    state.counters["colliders"] = static_cast<double>(Physics2DWorld::Get().colliderCount());
}
BENCHMARK(ScribbleFrame)->Arg(30)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
