#pragma once
// Fixture of the bridge's JNI tests: a fresh engine with the main-thread queue, the preferences store in a
// folder of its own, the SDK stand-in reset, and the Android back-end installed as the platform's (made
// on the next use of the native interface).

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
#include "support/TempFolder.h"

class JniTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefs::SetDirectory(mDir);
        Loom::Initialize();
        if (JvmEnvironment::Running()) {
            StandIn::Reset();
            StandIn::SetAutoInit(false);       // the tests deliver the SDK's reports themselves
            StandIn::SetAdAnswer("never", 0);  // ads too, unless a test asks the stand-in to answer
            ORXNativeInterfaceAndroid::Install();
        }
    }
    void TearDown() override {
        EngineTest::TearDown();
        ORXNativeInterfaceAndroid::Uninstall();
        engine::Prefs::SetFile({});
    }
    static void Frame() { engine::Engine::Tick(kStep); }

    TempFolder mTemp{"jni_test"};
    std::filesystem::path mDir = mTemp.Path();
};
