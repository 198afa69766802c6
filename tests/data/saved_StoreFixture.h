#pragma once
// Fixture of the saved-progress tests: a fresh engine, a test platform and a save store in a folder of
// the test's own, nothing loaded. Restart() makes the next access behave as in a new run of the game.
#include <gtest/gtest.h>

#include <memory>

#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/SaveStore.h"
#include "tests/data/TestFolder.h"
#include "tests/support/EngineTest.h"

class SavedStoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto platform = std::make_unique<engine::TestPlatform>(mFolder.Path());
        mPlatform = platform.get();
        mPreviousPlatform = engine::Platform::Set(std::move(platform));
        engine::SaveStore::SetRoot(mFolder.Path());
        StorageBase<UserData>::ResetInstanceForTests();
        UserInfo::ResetForTests();
    }
    void TearDown() override {
        StorageBase<UserData>::ResetInstanceForTests();
        UserInfo::ResetForTests();
        engine::SaveStore::SetRoot({});
        engine::Platform::Set(std::move(mPreviousPlatform));
        EngineTest::TearDown();
    }

    // The store reads its file again and no record is in memory, as after a restart of the game.
    template <typename... Records>
    static void Restart() {
        engine::SaveStore::ClearCache();
        StorageBase<UserData>::ResetInstanceForTests();
        (StorageBase<Records>::ResetInstanceForTests(), ...);
    }

    TestFolder mFolder;
    engine::TestPlatform* mPlatform = nullptr;

private:
    std::unique_ptr<engine::IPlatform> mPreviousPlatform;
};
