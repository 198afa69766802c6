#pragma once
// Fixture of the SDK bridge tests: a fresh engine, the preferences store in a folder of its own, and
// (with UseScripted) the scripted native back-end installed in place of the no-device one.
#include <filesystem>
#include <memory>
#include <string>

#include "ScriptedNativeInterface.h"
#include "engine/storage/Prefs.h"
#include "sdk/ORXNativeInterface.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

class SdkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefs::SetDirectory(mDir);
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
    ScriptedNativeInterface& UseScripted() {
        auto scripted = std::make_shared<ScriptedNativeInterface>();
        mScripted = scripted.get();
        ORXNativeInterface::SetInstance(scripted);
        return *mScripted;
    }

    TempFolder mTemp{"sdk_test"};
    std::filesystem::path mDir = mTemp.Path();
    ScriptedNativeInterface* mScripted = nullptr;
};
