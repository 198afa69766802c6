// The SDK bridge over JNI in a real Java VM (with the built stand-in jar): one operation's round trip into
// Java and back, and a report from a Java thread to its callback on the main thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaRuntime.h"
#include "engine/storage/Prefs.h"
#include "sdk/Loom.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceAndroid.h"
#include "sdk/ORXSDKManager.h"

namespace {

using engine::java::JavaCall;
using engine::java::JavaValue;
constexpr const char* kStandIn = "com/elementlines/sdk/ElementSdk";

void StandInSetup() {
    JavaCall::CallStatic(kStandIn, "reset", "()V");
    std::vector<JavaValue> off{JavaValue::Bool(false)};
    JavaCall::CallStatic(kStandIn, "setJournal", "(Z)V", off);
    JavaCall::CallStatic(kStandIn, "setAutoInit", "(Z)V", off);
}

// A readiness query: one Java call with a boolean answer.
void JniOperationRoundTrip(benchmark::State& state) {
    StandInSetup();
    ORXNativeInterfaceAndroid android;
    for (auto _ : state) benchmark::DoNotOptimize(android.isRewardAdReady());
}
BENCHMARK(JniOperationRoundTrip);

// An analytics event with three texts (each converted through UTF-16 into a Java string).
void JniEventWithThreeTexts(benchmark::State& state) {
    StandInSetup();
    ORXNativeInterfaceAndroid android;
    const std::string name = "Level_Enter", key = "Level", value = "12";
    for (auto _ : state) android.onEvent(name, key, value);
}
BENCHMARK(JniEventWithThreeTexts);

struct BridgeUp {
    int heard = 0;
    BridgeUp() {
        engine::Engine::Reset();
        StandInSetup();
        Loom::Initialize();
        ORXNativeInterface::SetInstance(nullptr);
        ORXSDKManager* manager = ORXSDKManager::Instance();
        manager->SetGameFocusListener([this](bool) { ++heard; });
        manager->InitSDK([] {});
    }
    ~BridgeUp() { engine::Engine::Reset(); }
};

// Reports from a Java thread (1000 per batch) through the init proxy to the focus listener, which runs on
// the main thread at the next frame: the time per report.
void JavaThreadReportToMainThreadCallback(benchmark::State& state) {
    BridgeUp bridge;
    constexpr int kBatch = 1000;
    std::vector<JavaValue> count{JavaValue::Int(kBatch)};
    for (auto _ : state) {
        JavaCall::CallStatic(kStandIn, "pauseMany", "(I)V", count);
        engine::Engine::Tick(0.02f);
    }
    if (bridge.heard != static_cast<int>(state.iterations()) * kBatch) state.SkipWithError("a report was lost");
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(JavaThreadReportToMainThreadCallback)->Unit(benchmark::kMicrosecond);

// One report on its own: a new Java thread reports once, the next frame runs the callback.
void OneReportFromANewJavaThread(benchmark::State& state) {
    BridgeUp bridge;
    std::vector<JavaValue> args{JavaValue::Text(std::string("init")), JavaValue::Text(std::string("onPause"))};
    for (auto _ : state) {
        JavaCall::CallStatic(kStandIn, "fire0", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", args);
        engine::Engine::Tick(0.02f);
    }
    if (bridge.heard != static_cast<int>(state.iterations())) state.SkipWithError("a report was lost");
}
BENCHMARK(OneReportFromANewJavaThread)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    auto dir = std::filesystem::temp_directory_path() / ("jni-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Prefs::SetDirectory(dir);
    std::string error;
    if (!engine::java::JavaRuntime::Start({}, &error)) {
        std::fprintf(stderr, "no Java VM: %s\n", error.c_str());
        return 1;
    }
    ORXNativeInterfaceAndroid::Install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ORXNativeInterface::SetInstance(nullptr);
    ORXNativeInterfaceAndroid::Uninstall();
    engine::java::JavaRuntime::Shutdown();
    engine::Prefs::SetFile({});
    std::filesystem::remove_all(dir);
    return 0;
}
