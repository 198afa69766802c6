// The game's executable: parses the command line, starts the runtime, loads the start scene and runs
// the frame loop.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

struct Options {
    std::string assets;
    std::string dataDir;
    float seconds = 2.0f;
};

void PrintUsage() {
    std::puts(
        "usage: elementlines [--assets DIR] [--data-dir DIR] [--seconds N]\n"
        "  --assets DIR    read the game's assets from DIR\n"
        "  --data-dir DIR  keep saves and preferences in DIR\n"
        "  --seconds N     run N seconds of game time headless, then exit");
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
        } else if (a == "--assets") {
            if (!value(o.assets)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            o.seconds = std::strtof(v.c_str(), nullptr);
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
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

    engine::SceneManager::sceneLoaded().Add([](engine::Scene* scene) {
        std::printf("[%7.3f s] scene loaded: %s (%zu root objects)\n", engine::Time::unscaledTime(),
                    scene->name().c_str(), scene->rootCount());
    });
    engine::SceneManager::LoadScene("start");
    engine::Engine::RunFor(options.seconds, 1.0f / 60.0f);
    std::printf("[%7.3f s] ran %lld frames\n", engine::Time::unscaledTime(),
                static_cast<long long>(engine::Time::frameCount()));
    return 0;
}
