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

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugConsole.h"
#include "engine/frontend/DebugConsoleView.h"
#include "engine/frontend/Frontend.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/storage/StorageFile.h"
#include "flow/StartupTimeline.h"
#include "app/AssetLocation.h"
#include "app/Options.h"
#include "app/SaveLoop.h"
#include "app/JvmSdk.h"
#include "app/InputScript.h"
#include "app/OpenForm.h"
#include "rewards/MMODevelopmentService.h"
#include "sdk/ORXParams.h"

namespace {

// Settings are turned into a running game in one straight pass: arguments are parsed, assets and
// folders checked, the platform installed, the optional modules added, and the start scene loaded
// before the front-end runs its frames. The parsed options are the state shared by these steps,
// and SettleRun rewrites them midway, so run length and screenshot times are final only after it.
// Exit codes tell the outcomes apart: 2 for a rejected option, asset set or folder, 1 when the
// front-end will not open, 0 for a finished run or --help.
constexpr const char* kProductName = "ElementLines";
constexpr const char* kApplicationId = "com.elementlines.game";
constexpr const char* kVersion = "0.1.0";
constexpr const char* kBuildId = "0.1.0-desktop";
constexpr const char* kFirstScene = "Start";
constexpr const char* kSdkDemoScene = "SDKDemo";

// The data folder is set while this function still owns the platform, because Set takes the
// ownership and leaves the local pointer null. With an empty dataDir the platform keeps its
// default folder.
void InstallPlatform(const app::Options& options) {
    engine::DesktopPlatformConfig config;
    config.productName = kProductName;
    config.applicationIdentifier = kApplicationId;
    config.version = kVersion;
    config.buildId = kBuildId;
    auto platform = std::make_unique<engine::DesktopPlatform>(config);
    if (!options.dataDir.empty()) platform->SetPersistentDataPath(options.dataDir);
    engine::Platform::Set(std::move(platform));
}

}  // namespace

int main(int argc, char** argv) {
    // Keeps the C library's number formatting fixed, so the %.1f and %.2f below print 14.0 and not
    // 14,0 on any system.
    std::setlocale(LC_ALL, "C");
    app::Options options;
    const app::ParseResult parsed = app::ParseOptions(argc, argv, options);
    if (parsed.action == app::ParseResult::Action::Help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.action == app::ParseResult::Action::Fail) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    // Only a folder named with --assets gets this check, whose message names that folder; the
    // complete list of roots is tested below either way.
    if (!options.assets.empty()) {
        const std::string error = app::CheckAssetFolder(options.assets);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    // argc may be 0, and then argv[0] is a null pointer, so null is passed explicitly.
    const std::vector<std::string> assetRoots =
        app::AssetLocation::Roots(options.assets, app::AssetLocation::Executable(argc > 0 ? argv[0] : nullptr));
    if (const std::string missing = app::AssetLocation::FirstMissing(assetRoots); !missing.empty()) {
        std::string folders;
        // The separator goes in before every root but the first: roots a and b give "a, b".
        for (const std::string& root : assetRoots) folders += (folders.empty() ? "" : ", ") + root;
        std::fprintf(stderr, "elementlines: no game assets in %s: asset not found: %s (give --assets DIR)\n",
                     folders.c_str(), missing.c_str());
        return 2;
    }
    if (const std::string unusable = app::AssetLocation::FirstUnusable(assetRoots); !unusable.empty()) {
        std::fprintf(stderr, "elementlines: game asset unusable: %s\n", unusable.c_str());
        return 2;
    }
    app::AssetLocation::Apply(assetRoots);
    // Comes before InstallPlatform, so the platform is never pointed at a folder that failed the
    // check. The check also creates a missing folder.
    if (!options.dataDir.empty()) {
        const std::string error = app::CheckDataDir(options.dataDir);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    if (!options.classPath.empty() && !options.sdkJvm) {
        std::fprintf(stderr, "elementlines: --classpath: needs --sdk jvm\n");
        return 2;
    }
    InstallPlatform(options);
    // Saves and preferences reach the disk on the writer thread, never stalling a frame.
    engine::StorageFile::SetBackgroundWrites(true);
    JvmSdk::Start(options.sdkJvm, options.classPath);
    if (!options.input.empty()) {
        std::vector<InputScript::Event> events;
        std::string error;
        if (!InputScript::Load(options.input, events, error)) {
            std::fprintf(stderr, "elementlines: --input: %s\n", error.c_str());
            return 2;
        }
        InputScript::Install(std::move(events));
    }
    if (!options.openForm.empty()) {
        std::string error;
        if (!OpenForm::IsKnown(options.openForm, error)) {
            std::fprintf(stderr, "elementlines: --open: %s\n", error.c_str());
            return 2;
        }
        OpenForm::Install(options.openForm);
    }
    std::string rewardsError;
    // The && keeps Enable from being called when no service was named.
    if (!options.rewards.empty() && !MMODevelopmentService::Enable(options.rewards, rewardsError)) {
        std::fprintf(stderr, "elementlines: --rewards: %s\n", rewardsError.c_str());
        return 2;
    }
    // A development run counts as a build with the debug console (the intro movie's switch follows it).
    if (!options.rewards.empty()) ORXParams::IsDebugConsoleEnabled = [] { return true; };

    engine::FrontendOptions frontend;
    frontend.title = "Element Lines";
    frontend.audio = options.audio;
    // A missing display turns headless on by itself; with --headless the display is not looked
    // for.
    frontend.headless = options.headless || !engine::Frontend::HasDisplay();
    // Must run before seconds and screenshotTimes are read below. For a headless run with neither
    // option given, seconds goes from 0 to 14 and one screenshot time is added, so the output
    // folder is checked too. In a window, seconds may stay 0, which means no time limit.
    for (const std::string& warning : app::SettleRun(options, frontend.headless))
        std::fprintf(stderr, "%s\n", warning.c_str());
    frontend.maxSeconds = static_cast<float>(options.seconds);
    if (frontend.headless && !options.headless)
        std::printf("no display found: running headless for %.1f s\n", options.seconds);
    // A run without screenshots skips this, so it neither creates the output folder nor fails
    // because of it.
    if (!options.screenshotTimes.empty()) {
        if (const std::string error = app::CheckOutFolder(options.out); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        // Narrowing to float costs little: near the 86400 s limit neighbouring floats are 1/128 s
        // apart, so a time moves by at most about 4 ms.
        for (double t : options.screenshotTimes) frontend.screenshotTimes.push_back(static_cast<float>(t));
        frontend.screenshotFolder = options.out;
    }

    // Needs the platform and background writes set up above: Install reads the stored values at
    // once, and each frame's save then waits for the writer thread.
    if (options.debugSaveLoop) app::SaveLoop::Install();
#ifdef GAME_DEBUG_OPTIONS
    engine::DebugConsoleView::Install();
    if (options.debugConsole) engine::DebugConsole::Show();
#else
    // A build without the console refuses the option instead of ignoring it.
    if (options.debugConsole) {
        std::fprintf(stderr, "elementlines: --debug-console: this build has no debug console (GAME_DEBUG_OPTIONS)\n");
        return 2;
    }
#endif
    // Started ahead of LoadScene so that the request for the first scene falls inside the
    // timeline.
    StartupTimeline::Start(StartupTimeline::Until::StartUpOver);
    engine::SceneManager::LoadScene(options.sdkDemo ? kSdkDemoScene : kFirstScene);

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
    // Printed for windowed runs as well; the list is read from the front-end object after Close.
    for (const auto& shot : window.screenshots()) std::printf("screenshot: %s\n", shot.c_str());
    JvmSdk::Finish(stdout);
    // Saves may still be queued on the writer thread when the last frame ends. Flush waits for
    // them; without it the process could exit before they reach the disk.
    engine::StorageFile::Flush();
    return 0;
}
