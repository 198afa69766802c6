#pragma once
// Fixture of the bridge's JNI tests: a fresh engine with the main-thread queue, the preferences store in a
// folder of its own, the SDK stand-in reset, and the Android back-end installed as the platform's (made
// on the next use of the native interface).
#include <unistd.h>

#include <filesystem>
#include <string>

#include "JvmEnvironment.h"
#include "StandIn.h"
#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "sdk/Loom.h"
#include "sdk/ORXNativeInterface.h"
#include "sdk/ORXNativeInterfaceAndroid.h"
#include "support/EngineTest.h"

class JniTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        EngineTest::SetUp();
        static int counter = 0;
        mDir = std::filesystem::temp_directory_path() /
               ("jni-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(mDir);
        engine::Prefs::SetDirectory(mDir);
        Loom::Initialize();
        if (JvmEnvironment::Running()) {
            StandIn::Reset();
            StandIn::SetAutoInit(false);  // the tests deliver the SDK's reports themselves
            ORXNativeInterfaceAndroid::Install();
        }
    }
    void TearDown() override {
        EngineTest::TearDown();
        ORXNativeInterfaceAndroid::Uninstall();
        engine::Prefs::SetFile({});
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }
    static void Frame() { engine::Engine::Tick(kStep); }

    std::filesystem::path mDir;
};
