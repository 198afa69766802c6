// The libraries a run loads: the game links none of libcurl, SDL2, SDL2_mixer, SDL2_image and SDL2_ttf;
// each is opened only by the run that uses it (a window or a picture, a sound, an image; libcurl by the first
// request, which the HTTP tests make), as the dynamic loader's own log of the run shows (LD_DEBUG=libs names
// every library whose initialiser it calls).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLateLibraries = {"libcurl", "libSDL2-2.0", "libSDL2_mixer", "libSDL2_image",
                                                 "libSDL2_ttf"};

// The names of kLateLibraries whose initialiser the run called.
std::vector<std::string> LoadedLate(const std::string& loaderLog) {
    std::vector<std::string> loaded;
    for (const std::string& name : kLateLibraries) {
        size_t at = 0;
        while ((at = loaderLog.find("calling init: ", at)) != std::string::npos) {
            const size_t end = loaderLog.find('\n', at);
            const std::string line =
                loaderLog.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at += 1;
            const size_t slash = line.rfind('/');
            if (line.compare(slash == std::string::npos ? 0 : slash + 1, name.size(), name) == 0) {
                loaded.push_back(name);
                break;
            }
        }
    }
    return loaded;
}

class LibraryLoadTest : public ::testing::Test {
protected:
    // Runs the game headless with saves and screenshots in the test's folder, the loader's log on stderr.
    GameRun RunLogged(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data-dir", (mRoot / "data").string(), "--out",
                                   (mRoot / "shots").string()});
        ::setenv("LD_DEBUG", "libs", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        GameRun run = RunGame(args, mRoot / "run");
        ::unsetenv("LD_DEBUG");
        ::unsetenv("SDL_AUDIODRIVER");
        return run;
    }

    TempFolder mTemp{"library_load"};
    fs::path mRoot = mTemp.Path();
};

TEST_F(LibraryLoadTest, ARunLoadsOnlyTheLibrariesItUses) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> loaded;
    };
    const Case cases[] = {
        // One frame, no sound, no screenshot (its time is past the end): none of them.
        {"first frame only", {"--no-audio", "--seconds", "0.01", "--screenshot-at", "1"}, {}},
        {"a second of play without sound", {"--no-audio", "--seconds", "1", "--screenshot-at", "2"}, {}},
        // The screenshot is drawn by SDL and written as a PNG by SDL2_image.
        {"a screenshot", {"--no-audio", "--seconds", "0.1"}, {"libSDL2-2.0", "libSDL2_image"}},
        // Sound on (SDL's dummy driver, which plays to nowhere): SDL's audio and the mixer.
        {"sound on", {"--seconds", "0.1", "--screenshot-at", "1"}, {"libSDL2-2.0", "libSDL2_mixer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRun run = RunLogged(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
        ASSERT_NE(run.err.find("calling init: "), std::string::npos) << "the loader wrote no log";
        EXPECT_EQ(LoadedLate(run.err), c.loaded);
    }
}

TEST_F(LibraryLoadTest, TheScreenshotThroughTheLateImageLibraryIsAPng) {
    const GameRun run = RunLogged({"--no-audio", "--seconds", "0.1"});
    ASSERT_EQ(run.exitCode, 0);
    std::vector<fs::path> shots;
    for (const auto& entry : fs::directory_iterator(mRoot / "shots")) shots.push_back(entry.path());
    ASSERT_EQ(shots.size(), 1u);
    const std::string bytes = ReadWhole(shots.front());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
