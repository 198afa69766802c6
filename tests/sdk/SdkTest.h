#pragma once
// Fixture of the SDK bridge tests: a fresh engine, the preferences store in a folder of its own, and
// (with UseScripted) the scripted native back-end installed in place of the no-device one.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ScriptedNativeInterface.h"
#include "engine/storage/Prefs.h"
#include "sdk/ORXNativeInterface.h"
#include "support/EngineTest.h"

class SdkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static int counter = 0;
        mDir = std::filesystem::temp_directory_path() /
               ("sdk-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(mDir);
        engine::Prefs::SetDirectory(mDir);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }
    ScriptedNativeInterface& UseScripted() {
        auto scripted = std::make_shared<ScriptedNativeInterface>();
        mScripted = scripted.get();
        ORXNativeInterface::SetInstance(scripted);
        return *mScripted;
    }

    std::filesystem::path mDir;
    ScriptedNativeInterface* mScripted = nullptr;
};
