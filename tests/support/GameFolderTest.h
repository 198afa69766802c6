#pragma once
// Base fixture of the tests that run the game's code: a fresh engine (EngineTest), a test platform, the
// save store and preferences in a folder of the test's own, optionally the game's real assets, and no
// saved record or player state held in memory, before and after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "BuildPaths.h"
#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "sdk/MMOManager.h"
#include "rewards/MMOUserData.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

class GameFolderTest : public EngineTest {
protected:
    enum class Assets { None, Game };

    // `folderPrefix` names the test's folder (under the temp directory); `assets` says whether the
    // engine reads the game's real asset folders.
    explicit GameFolderTest(std::string folderPrefix, Assets assets = Assets::Game)
        : mFolderPrefix(std::move(folderPrefix)), mAssets(assets) {}

    void SetUp() override {
        EngineTest::SetUp();
        mTempFolder.emplace(mFolderPrefix);
        mFolder = mTempFolder->Path();
        auto platform = std::make_unique<engine::TestPlatform>(mFolder);
        mPlatform = platform.get();
        mPreviousPlatform = engine::Platform::Set(std::move(platform));
        engine::SaveStore::SetRoot(mFolder);
        engine::Prefs::SetDirectory(mFolder);
        if (mAssets == Assets::Game) engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
        ForgetRecords();
    }

    void TearDown() override {
        EngineTest::TearDown();
        ForgetRecords();
        engine::SaveStore::SetRoot({});
        engine::Prefs::SetFile({});
        engine::Platform::Set(std::move(mPreviousPlatform));
        mPlatform = nullptr;
        mTempFolder.reset();
    }

    // Drops the saved records and the player's state held in memory.
    static void ForgetRecords() {
        MMOUserData::ResetInstanceForTests();
        StorageBase<UserData>::ResetInstanceForTests();
        UserInfo::ResetForTests();
        MMOManager::ResetForTests();
    }

    // Files stay; what the stores and records hold in memory is dropped, and the engine starts again.
    static void NewRun() {
        engine::Engine::Reset();
        engine::SaveStore::ClearCache();
        engine::Prefs::ClearCache();
        ForgetRecords();
    }

    std::optional<TempFolder> mTempFolder;
    std::filesystem::path mFolder;
    engine::TestPlatform* mPlatform = nullptr;

private:
    std::string mFolderPrefix;
    Assets mAssets;
    std::unique_ptr<engine::IPlatform> mPreviousPlatform;
};
