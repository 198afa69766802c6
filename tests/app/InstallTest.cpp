// `cmake --install` to a temporary prefix, the prefix moved elsewhere, and the installed game run headless
// from there: it reaches the main screen reading nothing from the source or build tree, with the no-device
// SDK back-end and with the Java one (--sdk jvm, the jar installed beside the assets).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

TEST(InstalledGame, RunsFromAMovedPrefixToTheMainScreenWithoutTheSourceOrBuildTree) {
    const TempFolder root("install");
    const fs::path prefix = root / "prefix";
    const GameRun install = RunProgram(GAME_CMAKE_COMMAND, {"--install", GAME_BUILD_DIR, "--prefix", prefix.string()},
                                       root / "install");
    ASSERT_EQ(install.exitCode, 0) << install.out << install.err;

    const fs::path moved = root / "moved";
    fs::rename(prefix, moved);
    const fs::path assets = moved / "share" / "elementlines" / "assets";
    const GameRun run = RunProgram((moved / "bin" / "elementlines").string(),
                                   {"--headless", "--no-audio", "--data-dir", (root / "data").string(), "--out",
                                    (root / "shots").string()},
                                   root / "run");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("state entered: Main"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("form closed: UITransition"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("loaded tables file file://" + (assets / "cfgdata.bytes").string()), std::string::npos)
        << run.err;
    for (const std::string& text : {run.out, run.err}) {
        EXPECT_EQ(text.find(GAME_ASSET_DIR), std::string::npos) << text;
        EXPECT_EQ(text.find(GAME_BUILT_ASSET_DIR), std::string::npos) << text;
        // The tween-based delayed call writes one error-level line by design (the tutorial's first step).
        std::string rest = text;
        for (size_t at; (at = rest.find("[error] SetByTime done after ")) != std::string::npos;) rest.erase(at, 29);
        EXPECT_EQ(rest.find("[error]"), std::string::npos) << text;
        EXPECT_EQ(text.find("[warning]"), std::string::npos) << text;
    }

    // The Java SDK back-end runs from the moved prefix too: the jar installed beside the assets. (A Java
    // VM does not run under AddressSanitizer, so the sanitizer build checks only that the jar is there.)
#ifndef __SANITIZE_ADDRESS__
    const fs::path jar = moved / "share" / "elementlines" / "elementlines-sdk.jar";
    ASSERT_TRUE(fs::is_regular_file(jar));
    const GameRun jvm = RunProgram((moved / "bin" / "elementlines").string(),
                                   {"--headless", "--no-audio", "--sdk", "jvm", "--data-dir",
                                    (root / "data-jvm").string(), "--out", (root / "shots-jvm").string()},
                                   root / "run-jvm");
    ASSERT_EQ(jvm.exitCode, 0) << jvm.err;
    EXPECT_NE(jvm.out.find("sdk back-end: Android (Java VM)"), std::string::npos) << jvm.out << jvm.err;
    EXPECT_NE(jvm.out.find("sdk class path: " + jar.string()), std::string::npos) << jvm.out;
    EXPECT_NE(jvm.out.find("init(SdkInitListener)"), std::string::npos) << jvm.out;
    EXPECT_NE(jvm.out.find("state entered: Main"), std::string::npos) << jvm.out;
    for (const std::string& text : {jvm.out, jvm.err}) EXPECT_EQ(text.find(GAME_BUILD_DIR), std::string::npos) << text;
#else
    EXPECT_TRUE(fs::is_regular_file(moved / "share" / "elementlines" / "elementlines-sdk.jar"));
#endif
}

}  // namespace
