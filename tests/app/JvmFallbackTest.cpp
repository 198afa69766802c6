// The game with --sdk jvm on a class path that cannot serve the SDK bridge: without the native proxy
// handler class, or without the SDK's entry class. It falls back to the no-device back-end with one error
// line, reaches the main screen, and (under -Xcheck:jni) leaves no exception pending in a JNI call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

TEST(JvmFallback, AClassPathThatCannotServeTheBridgeFallsBackWithOneErrorAndTheGameStarts) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a Java VM does not run under AddressSanitizer";
#endif
    struct Case {
        const char* name;
        std::string classPath;
        const char* why;
    };
    const Case cases[] = {
        {"no proxy handler class", std::string(GAME_BUILD_DIR) + "/java/elementlines-sdk-nohandler.jar",
         "the SDK's listeners cannot be made"},
        {"no entry class", "", "the SDK entry object cannot be obtained"},
    };
    ASSERT_TRUE(fs::is_regular_file(cases[0].classPath));
    const TempFolder root("jvm_fallback");
    ::setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", 1);
    for (const Case& c : cases) {
        const fs::path scratch = root / c.name;
        // A class path that exists but holds no class at all (a missing one is refused at start).
        const fs::path emptyClassPath = scratch / "classes";
        fs::create_directories(emptyClassPath);
        const std::string classPath = c.classPath.empty() ? emptyClassPath.string() : c.classPath;
        const GameRun run =
            RunGame({"--headless", "--no-audio", "--sdk", "jvm", "--classpath", classPath, "--seconds", "12",
                     "--data-dir", (scratch / "data").string(), "--out", (scratch / "shots").string()},
                    scratch / "run");
        ASSERT_EQ(run.exitCode, 0) << c.name << run.err;
        EXPECT_NE(run.out.find("sdk back-end: no-device"), std::string::npos) << c.name << run.out;
        EXPECT_NE(run.out.find("state entered: Main"), std::string::npos) << c.name << run.out;
        const std::string all = run.out + run.err;
        EXPECT_EQ(Count(all, c.why), 1) << c.name << all;
        EXPECT_EQ(Count(all, "ORXNativeInterface: "), 1) << c.name << all;
        EXPECT_EQ(all.find("WARNING in native method"), std::string::npos) << c.name << all;
        EXPECT_EQ(all.find("JavaProxy: "), std::string::npos) << c.name << all;
    }
    ::unsetenv("JAVA_TOOL_OPTIONS");
}

}  // namespace
