// The game's executable: parses the command line, sets up the desktop platform, loads the start scene
// and runs the frame loop in a window, or headless when there is no display (then it writes screenshots
// of what it reached and prints the start-up timeline).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/frontend/Frontend.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "framework/StartupTimeline.h"
#include "rewards/MMODevelopmentService.h"
#include "sdk/ORXParams.h"
#include "BuildPaths.h"

namespace {

constexpr const char* kProductName = "ElementLines";
constexpr const char* kApplicationId = "com.elementlines.game";
constexpr const char* kVersion = "0.1.0";
constexpr const char* kBuildId = "0.1.0-desktop";
constexpr const char* kFirstScene = "Start";
constexpr float kDefaultHeadlessSeconds = 8.0f;

struct Options {
    std::string assets;
    std::string dataDir;
    std::string rewards;  // reward service address (--rewards)
    std::string out = "screenshots";
    std::vector<float> screenshotTimes;
    float seconds = 0;  // 0: until the window closes (headless: kDefaultHeadlessSeconds)
    bool headless = false;
    bool audio = true;
};

void PrintUsage() {
    std::puts(
        "usage: elementlines [options]\n"
        "  --headless            run without a window (the default when no display is present)\n"
        "  --seconds N           stop after N seconds of running time\n"
        "  --screenshot-at T     write a screenshot at T seconds (repeatable, or a comma list)\n"
        "  --out DIR             folder for screenshots (default: ./screenshots)\n"
        "  --data-dir DIR        keep saves and preferences in DIR\n"
        "  --assets DIR          read the game's assets from DIR\n"
        "  --no-audio            do not open an audio device\n"
        "  --rewards URL         keep the reward module on against the service at URL (paced to real time)");
}

bool ParseTimes(std::string_view text, std::vector<float>& out) {
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string piece(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        char* end = nullptr;
        float t = std::strtof(piece.c_str(), &end);
        if (piece.empty() || *end != '\0' || t < 0) return false;
        out.push_back(t);
    }
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            PrintUsage();
            std::exit(0);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-audio") {
            o.audio = false;
        } else if (a == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a == "--rewards") {
            if (!value(o.rewards)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--out") {
            if (!value(o.out)) return false;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.seconds = std::strtof(v.c_str(), &end);
            if (*end != '\0' || o.seconds < 0) return false;
        } else if (a == "--screenshot-at") {
            if (!value(v) || !ParseTimes(v, o.screenshotTimes)) return false;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

void InstallPlatform(const Options& options) {
    engine::DesktopPlatformConfig config;
    config.productName = kProductName;
    config.applicationIdentifier = kApplicationId;
    config.version = kVersion;
    config.buildId = kBuildId;
    auto platform = std::make_unique<engine::DesktopPlatform>(config);
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
        platform->SetPersistentDataPath(options.dataDir);
    }
    engine::Platform::Set(std::move(platform));
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    Options options;
    if (!Parse(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    if (!options.assets.empty()) engine::Engine::SetAssetRoots({options.assets, GAME_BUILT_ASSET_DIR});
    InstallPlatform(options);
    std::string rewardsError;
    if (!options.rewards.empty() && !MMODevelopmentService::Enable(options.rewards, rewardsError)) {
        std::fprintf(stderr, "--rewards: %s\n", rewardsError.c_str());
        return 2;
    }
    // A development run counts as a build with the debug console (the intro movie's switch follows it).
    if (!options.rewards.empty()) ORXParams::IsDebugConsoleEnabled = [] { return true; };

    engine::FrontendOptions frontend;
    frontend.title = "Element Lines";
    frontend.audio = options.audio;
    frontend.headless = options.headless || !engine::Frontend::HasDisplay();
    frontend.maxSeconds = options.seconds;
    if (frontend.headless) {
        if (frontend.maxSeconds <= 0) frontend.maxSeconds = kDefaultHeadlessSeconds;
        if (options.screenshotTimes.empty()) options.screenshotTimes = {frontend.maxSeconds - 0.05f};
        if (!options.headless)
            std::printf("no display found: running headless for %.1f s\n", frontend.maxSeconds);
    }
    if (!options.screenshotTimes.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.out, ec);
        frontend.screenshotTimes = options.screenshotTimes;
        frontend.screenshotFolder = options.out;
    }

    StartupTimeline::Start();
    engine::SceneManager::LoadScene(kFirstScene);

    engine::Frontend window;
    if (!window.Open(frontend)) {
        std::fprintf(stderr, "could not open the window; try --headless\n");
        return 1;
    }
    window.Run();
    window.Close();

    if (frontend.headless) {
        std::fputs(StartupTimeline::Text().c_str(), stdout);
        if (MMODevelopmentService::IsEnabled()) std::fputs(MMODevelopmentService::TimelineText().c_str(), stdout);
        std::printf("ran %.2f s (%lld frames)\n", window.runningTime(), static_cast<long long>(window.frameCount()));
    }
    for (const auto& shot : window.screenshots()) std::printf("screenshot: %s\n", shot.c_str());
    return 0;
}
