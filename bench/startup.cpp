// Start-up: the CPU time of the game's first frame, and of a whole process from its start to the end of
// its first frame, each on a first launch (a fresh save folder), each beside its floor in the same run.
//   FirstFrame        the real start-up in a fresh child process (the game's own sequence: platform, asset
//                     roots, the Start scene, a headless window without sound), timing its first frame
//   FirstFrameFloor   the same frame machinery in a fresh child on an empty scene
//   ProcessToFirstFrame   the built game run as `--headless --no-audio --seconds 0.01` (it stops after its
//                     first frame; the screenshot is put past the end so none is taken)
//   ProcessFloor      the built game run with `--help`: loading it and its libraries, then exiting
// Each iteration is a new process, so nothing is warm but the operating system's file cache; the times are
// the children's CPU time (user + system), reported as manual time. The counter goal_ms is the target.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AssetLocation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/frontend/Frontend.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "flow/StartupTimeline.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path Scratch() {
    static const fs::path root = fs::temp_directory_path() / ("bench-startup-" + std::to_string(::getpid()));
    return root;
}

// A new, empty save folder: each run is a first launch.
std::string FreshDataDir() {
    static int serial = 0;
    const fs::path dir = Scratch() / ("data-" + std::to_string(serial++));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir.string();
}

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double RusageSeconds(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Runs `body` in a forked child and gives the CPU seconds it reports through a pipe (negative: it failed).
template <typename Body>
double InChild(Body body) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
        }
        const double seconds = body();
        const ssize_t wrote = ::write(fds[1], &seconds, sizeof seconds);
        ::_exit(wrote == sizeof seconds ? 0 : 1);
    }
    ::close(fds[1]);
    double seconds = -1;
    if (pid < 0 || ::read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    ::close(fds[0]);
    int status = 0;
    if (pid > 0)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    return seconds;
}

// The game's own start-up up to an open headless window without sound (as app/main.cpp does it).
std::unique_ptr<engine::Frontend> StartLikeTheGame(const char* firstScene) {
    std::setlocale(LC_ALL, "C");
    engine::DesktopPlatformConfig config;
    config.productName = "ElementLines";
    config.applicationIdentifier = "com.elementlines.game";
    config.version = "0.1.0";
    config.buildId = "0.1.0-desktop";
    auto platform = std::make_unique<engine::DesktopPlatform>(config);
    platform->SetPersistentDataPath(FreshDataDir());
    engine::Platform::Set(std::move(platform));
    app::AssetLocation::Apply(app::AssetLocation::Roots("", fs::path(GAME_EXECUTABLE)));
    StartupTimeline::Start();
    if (firstScene) engine::SceneManager::LoadScene(firstScene);
    engine::FrontendOptions options;
    options.headless = true;
    options.audio = false;
    options.maxSeconds = 0.01f;
    auto window = std::make_unique<engine::Frontend>();
    if (!window->Open(options)) return nullptr;
    return window;
}

double FirstFrameSeconds(const char* firstScene) {
    auto window = StartLikeTheGame(firstScene);
    if (!window) return -1;
    const double start = ProcessSeconds();
    window->RunFrame();
    const double seconds = ProcessSeconds() - start;
    if (window->frameCount() != 1) return -1;
    return seconds;
}

// Spawns the built game and gives its CPU seconds (negative: it did not exit with 0).
double GameProcessSeconds(std::vector<std::string> args) {
    std::vector<std::string> all = {GAME_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, all.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return RusageSeconds(usage);
}

template <typename Measure>
void Report(benchmark::State& state, double goalMs, Measure measure) {
    double total = 0;
    for (auto _ : state) {
        const double seconds = measure();
        if (seconds < 0) {
            state.SkipWithError("the measured process failed");
            return;
        }
        total += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["cpu_ms"] = benchmark::Counter(total * 1e3 / static_cast<double>(state.iterations()));
    if (goalMs > 0) state.counters["goal_ms"] = goalMs;
}

void FirstFrame(benchmark::State& state) {
    Report(state, 5, [] { return InChild([] { return FirstFrameSeconds("Start"); }); });
}

void FirstFrameFloor(benchmark::State& state) {
    Report(state, 0, [] { return InChild([] { return FirstFrameSeconds(nullptr); }); });
}

void ProcessToFirstFrame(benchmark::State& state) {
    const std::string out = (Scratch() / "shots").string();
    Report(state, 30, [&] {
        return GameProcessSeconds({"--headless", "--no-audio", "--seconds", "0.01", "--screenshot-at", "1",
                                   "--out", out, "--data-dir", FreshDataDir()});
    });
}

void ProcessFloor(benchmark::State& state) {
    Report(state, 0, [] { return GameProcessSeconds({"--help"}); });
}

}  // namespace

BENCHMARK(FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(FirstFrameFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ProcessToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(ProcessFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Scratch(), ec);
    return 0;
}
