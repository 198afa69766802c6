#pragma once
// The game as its executable runs it headless, inside the benchmark process: the desktop platform over a
// fresh data folder, the real assets, the start-up timeline, the start scene, the headless front-end's
// frames of 1/60 s, and an input script fed at its times through the input layer. FrameMeter times
// frames on this thread's CPU clock and reads the library time counted inside the same frames; the
// wall clock beside it gives the time a frame spent off the processor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "app/AssetLocation.h"
#include "app/InputScript.h"
#include "app/OpenForm.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/LibraryTime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/frontend/Frontend.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Screen.h"
#include "flow/StartupTimeline.h"
#include "rewards/MMOUserData.h"
#include "sdk/MMOManager.h"

namespace bench {

inline std::string SourceFile(const std::string& relative) {
    return (std::filesystem::path(GAME_ASSET_DIR).parent_path() / relative).string();
}

// Feeds a parsed input script at its times, before the input module reads the frame's events (the way
// the executable's --input does). One instance serves every run of the process; Arm starts a new script.
class ScriptFeeder : public engine::EngineSystem {
public:
    static ScriptFeeder& Get() {
        static std::shared_ptr<ScriptFeeder> feeder = [] {
            auto f = std::make_shared<ScriptFeeder>();
            engine::Engine::AddSystem(f);
            return f;
        }();
        return *feeder;
    }
    void Arm(std::vector<InputScript::Event> events) {
        mEvents = std::move(events);
        mNext = 0;
    }
    int Order() const override { return -2000000; }
    void OnInput() override {
        const float now = engine::Time::unscaledTime();
        while (mNext < mEvents.size() && mEvents[mNext].time <= now + 1e-4f) {
            const InputScript::Event& e = mEvents[mNext++];
            const engine::Vector2 p = ToScreen(e.x, e.y);
            switch (e.kind) {
                case InputScript::Event::Kind::Down:
                    engine::InputFeed::PointerDown(p.x, p.y);
                    break;
                case InputScript::Event::Kind::Move:
                    engine::InputFeed::PointerMove(p.x, p.y);
                    break;
                case InputScript::Event::Kind::Up:
                    engine::InputFeed::PointerUp(p.x, p.y);
                    break;
                case InputScript::Event::Kind::Key:
                    engine::InputFeed::KeyDown(e.key);
                    engine::InputFeed::KeyUp(e.key);
                    break;
            }
        }
    }
    void OnReset() override {
        mEvents.clear();
        mNext = 0;
    }
    // Canvas pixels (540 x 960, origin top-left) to screen pixels (origin bottom-left).
    static engine::Vector2 ToScreen(float x, float y) {
        const float sx = static_cast<float>(engine::Screen::width()) / InputScript::CanvasWidth;
        const float sy = static_cast<float>(engine::Screen::height()) / InputScript::CanvasHeight;
        return {x * sx, static_cast<float>(engine::Screen::height()) - y * sy};
    }

private:
    std::vector<InputScript::Event> mEvents;
    size_t mNext = 0;
};

struct GameRun {
    std::string inputScript;  // under tests/data, or empty
    std::string openForm;     // as --open, or empty
    bool window = false;      // in a window (the caller checks that a display is present)
};

class RealGame {
public:
    explicit RealGame(const GameRun& run) {
        engine::Engine::Reset();
        ForgetRecords();
        char pattern[] = "/tmp/el-bench-XXXXXX";
        if (const char* made = mkdtemp(pattern)) mDataDir = made;
        engine::DesktopPlatformConfig config;
        config.productName = "ElementLines";
        config.applicationIdentifier = "com.elementlines.game";
        config.version = "0.1.0";
        config.buildId = "0.1.0-desktop";
        auto platform = std::make_unique<engine::DesktopPlatform>(config);
        platform->SetPersistentDataPath(mDataDir);
        engine::Platform::Set(std::move(platform));
        app::AssetLocation::Apply({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
        std::vector<InputScript::Event> events;
        std::string error;
        if (!run.inputScript.empty() &&
            !InputScript::Load(SourceFile("tests/data/" + run.inputScript), events, error))
            std::fprintf(stderr, "bench: %s\n", error.c_str());
        ScriptFeeder::Get().Arm(std::move(events));
        if (!run.openForm.empty()) {
            static bool installed = false;  // one per process: it opens its form again after every reset
            if (!installed) OpenForm::Install(run.openForm);
            installed = true;
        }
        StartupTimeline::Start(StartupTimeline::Until::StartUpOver);  // as the executable does
        engine::SceneManager::LoadScene("Start");
        engine::FrontendOptions options;
        options.headless = !run.window;
        options.audio = false;
        mFrontend.Open(options);
    }
    ~RealGame() {
        mFrontend.Close();
        engine::Engine::Reset();
        ForgetRecords();
        std::error_code ec;
        if (!mDataDir.empty()) std::filesystem::remove_all(mDataDir, ec);
    }
    // Every run is a first launch: nothing of an earlier run's records stays in memory.
    static void ForgetRecords() {
        engine::SaveStore::ClearCache();
        engine::Prefs::ClearCache();
        MMOUserData::ResetInstanceForTests();
        StorageBase<UserData>::ResetInstanceForTests();
        UserInfo::ResetForTests();
        MMOManager::ResetForTests();
    }
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    bool Frame() { return mFrontend.RunFrame(); }
    // Frames until `seconds` of running time.
    void RunTo(double seconds) {
        while (engine::Time::unscaledTimeAsDouble() + 1e-6 < seconds && Frame()) {
        }
    }
    double now() const { return engine::Time::unscaledTimeAsDouble(); }
    // Wall time the last frame waited to keep the window's frame rate.
    double lastPaceSeconds() const { return mFrontend.lastPaceSeconds(); }

private:
    std::string mDataDir;
    engine::Frontend mFrontend;
};

// Per-frame thread CPU time of the whole frame and of the library calls inside it.
class FrameMeter {
public:
    FrameMeter() {
        engine::LibraryTime::SetCounting(true);
        engine::LibraryTime::Clear();
    }
    ~FrameMeter() { engine::LibraryTime::SetCounting(false); }
    // `run` does one frame; `waitedNs()` is the wall time it spent waiting on purpose (a window's frame
    // pacing), which does not count as time off the CPU.
    template <typename Run, typename Waited>
    void Measure(Run&& run, Waited&& waitedNs) {
        const int64_t library0 = engine::LibraryTime::TotalNanoseconds();
        const auto wall0 = std::chrono::steady_clock::now();
        const int64_t t0 = engine::LibraryTime::ThreadCpuNow();
        run();
        const int64_t frame = engine::LibraryTime::ThreadCpuNow() - t0;
        const int64_t wall =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - wall0)
                .count();
        const int64_t offCpu = wall - waitedNs() - frame;
        mLongestOffCpuNs = std::max(mLongestOffCpuNs, offCpu);
        if (offCpu > 2'000'000) ++mFramesOffCpuOver2Ms;
        mFrameNs += frame;
        mLibraryNs += engine::LibraryTime::TotalNanoseconds() - library0;
        mLongestNs = std::max(mLongestNs, frame);
        ++mFrames;
    }
    template <typename Run>
    void Measure(Run&& run) {
        Measure(run, [] { return int64_t{0}; });
    }
    double frameUs() const {
        return mFrames ? static_cast<double>(mFrameNs) / static_cast<double>(mFrames) / 1e3 : 0;
    }
    double libraryUs() const {
        return mFrames ? static_cast<double>(mLibraryNs) / static_cast<double>(mFrames) / 1e3 : 0;
    }
    double totalMs() const { return static_cast<double>(mFrameNs) / 1e6; }
    // frame_us, library_us, ratio, longest_frame_us, frames.
    void Report(benchmark::State& state) const {
        state.counters["frame_us"] = frameUs();
        state.counters["library_us"] = libraryUs();
        state.counters["ratio"] = libraryUs() > 0 ? frameUs() / libraryUs() : 0;
        state.counters["longest_frame_us"] = static_cast<double>(mLongestNs) / 1e3;
        // Wall time minus CPU time of the worst frame: blocked in a call or waiting for the processor.
        state.counters["longest_off_cpu_us"] = static_cast<double>(mLongestOffCpuNs) / 1e3;
        state.counters["frames_off_cpu_over_2ms"] = static_cast<double>(mFramesOffCpuOver2Ms);
        state.counters["frames"] = static_cast<double>(mFrames);
    }

private:
    int64_t mFrameNs = 0, mLibraryNs = 0, mLongestNs = 0, mLongestOffCpuNs = 0, mFrames = 0,
            mFramesOffCpuOver2Ms = 0;
};

}  // namespace bench
