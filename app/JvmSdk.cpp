#include "app/JvmSdk.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "app/AssetLocation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaRuntime.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceAndroid.h"

namespace {
constexpr const char* kStandInClass = "com/elementlines/sdk/ElementSdk";
std::string gClassPath;  // the class path the VM started with

// Holds each frame back to the wall clock: the Java SDK answers from its own threads in wall time, so a
// headless run (which otherwise runs as fast as it can) meets its answers at the game times a device would.
class WallClockPace : public engine::EngineSystem {
public:
    void OnEndFrame() override {
        const double game = engine::Time::unscaledTimeAsDouble();
        const auto now = std::chrono::steady_clock::now();
        if (!mStarted) {
            mStarted = true;
            mWallStart = now;
            mGameStart = game;
            return;
        }
        const double ahead = (game - mGameStart) - std::chrono::duration<double>(now - mWallStart).count();
        if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    }
    void OnReset() override { mStarted = false; }

private:
    bool mStarted = false;
    std::chrono::steady_clock::time_point mWallStart;
    double mGameStart = 0;
};
}  // namespace

void JvmSdk::Start(bool wanted, const std::string& classPath) {
    if (!wanted) return;
    engine::java::JavaRuntimeOptions options;
    options.classPath = classPath;
    // An installed game reads the jar installed beside its assets, wherever its prefix was moved.
    if (options.classPath.empty())
        options.classPath = app::AssetLocation::InstalledSdkJarOf(app::AssetLocation::Executable(nullptr)).string();
    std::string error;
    if (!engine::java::JavaRuntime::Start(options, &error)) {
        std::fprintf(stderr, "no Java VM (%s): the no-device SDK back-end runs\n", error.c_str());
        return;
    }
    gClassPath = options.classPath.empty() ? std::string(engine::java::JavaRuntime::DefaultClassPath())
                                           : options.classPath;
    ORXNativeInterfaceAndroid::Install();
    engine::Engine::AddSystem(std::make_shared<WallClockPace>());
}

void JvmSdk::Finish(std::FILE* out) {
    bool android = dynamic_cast<ORXNativeInterfaceAndroid*>(&ORXNativeInterface::Instance()) != nullptr;
    std::fprintf(out, "sdk back-end: %s\n", android ? "Android (Java VM)" : "no-device");
    if (!engine::java::JavaRuntime::IsRunning()) return;
    std::fprintf(out, "sdk class path: %s\n", gClassPath.c_str());
    if (engine::java::JavaCall::ClassExists(kStandInClass)) {
        auto journal = engine::java::JavaCall::CallStatic(kStandInClass, "journalText", "()Ljava/lang/String;");
        std::fprintf(out, "sdk stand-in journal:\n%s\n", journal.value.text.value_or("").c_str());
    }
    ORXNativeInterface::SetInstance(nullptr);
    ORXNativeInterfaceAndroid::Uninstall();
    engine::java::JavaRuntime::Shutdown();
}
