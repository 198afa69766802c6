// The masked level-map bundle: the mask, the bundle built by the build tool, loads by path with their
// cache, a bundle opened on first load, missing, truncated and unmasked bundle files, and a failed open
// remembered until an explicit reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "framework/ABResourceManager.h"
#include "framework/Encypt.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::GameObject;
using engine::LogLevel;
using Bytes = std::vector<uint8_t>;

namespace {

// A file that can't be opened gives an empty vector and no error, so callers must check the size
// before indexing.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes Text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// A masked bundle of two small templates, as the build tool makes it.
Bytes MaskedTestBundle() {
    Bytes bundle =
        AssetBundle::Pack({{"Map/Map_7.json", Text(R"({"name": "Map_7", "children": [{"name": "P"}]})")},
                           {"Enemy/Enemy_3.json", Text(R"({"name": "Enemy_3"})")}});
    // Masking comes last and works in place over the whole packed bundle, header included, so the
    // result doesn't show the bundle's mark until it is unmasked.
    Encypt::DealData(bundle);
    return bundle;
}

// Each test gets a manager that hasn't opened anything yet, and decides itself which bundle file
// lies in the asset root and whether the opening comes from Initialize, a first load or a reload.
class LevelMapBundleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = GameObject::Create("Bundles")->AddComponent<ABResourceManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The asset roots are set on the engine as a whole, not on the fixture, so without this
        // later tests would keep looking in this test's folder.
        engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
    // An asset root of the test's own whose bundle file holds `bytes` (no file when absent).
    void UseBundleFile(const Bytes* bytes) {
        // Clears what an earlier call left; otherwise the case without a file could still find the
        // previous bundle.
        fs::remove_all(dir);
        fs::create_directories(dir / "resources/bundles");
        // A null pointer and an empty vector are different cases: the first leaves no file, the
        // second writes one of zero bytes.
        if (bytes) {
            // The stream lives only in this block, so the file is flushed and closed before the
            // asset roots are switched and a load can read it.
            std::ofstream out(
                dir / "resources" / (std::string(ABResourceManager::BundleResourceName) + ".bytes"),
                std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes->data()),
                      static_cast<std::streamsize>(bytes->size()));
        }
        engine::Engine::SetAssetRoots({dir.string()});
    }

    ABResourceManager* manager = nullptr;
    TempFolder mTemp{"framework_bundle"};
    // Must stay declared after mTemp, because members are initialised in declaration order and
    // this one reads the folder's path.
    fs::path dir = mTemp.Path();
};

}  // namespace

TEST(EncyptTest, MaskIsARepeatingFourByteXorAndItsOwnInverse) {
    // XOR with zero yields the key itself. Nine bytes make two full rounds of four and one more,
    // so byte 8 must start again at key byte 0.
    Bytes zeros(9, 0);
    Encypt::DealData(zeros);
    for (size_t j = 0; j < zeros.size(); ++j) EXPECT_EQ(zeros[j], Encypt::XorKeyTable[j % 4]) << "byte " << j;

    // The text is 22 bytes long, not a multiple of four, so the round trip also covers a last
    // round that is cut short.
    Bytes data = Text("level-map bundle bytes");
    Bytes masked = data;
    Encypt::DealData(masked);
    EXPECT_NE(masked, data);
    Encypt::DealData(masked);
    EXPECT_EQ(masked, data);

    Bytes empty;
    Encypt::DealData(empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(LevelMapBundleTest, BuiltBundleIsMaskedAndServesItsTemplates) {
    Bytes file = ReadFile(fs::path(GAME_BUILT_ASSET_DIR) / "resources" /
                          (std::string(ABResourceManager::BundleResourceName) + ".bytes"));
    // Guards the `begin() + 4` ranges below, which would run past the end of a missing or tiny
    // file.
    ASSERT_GE(file.size(), 8u);
    // The packed bundle's four-character mark must be hidden in the shipped file and appear once
    // the mask is taken off, which shows the build tool applied the same mask as the game.
    EXPECT_NE(std::string(file.begin(), file.begin() + 4), "EBN1");
    Encypt::DealData(file);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "EBN1");

    ASSERT_EQ(ABResourceManager::Instance(), manager);
    manager->Initialize();
    // Initialize has to move the manager's object to the persistent scene, so it isn't tied to the
    // scene it was created in.
    EXPECT_EQ(manager->gameObject()->scene(), engine::SceneManager::PersistentScene());
    ASSERT_TRUE(manager->assetBundle);
    auto* map = ABResourceManager::Instance()->LoadRes<GameObject>("Map/Map_1");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->name(), "Map_1");
    EXPECT_NE(map->FindChild("PlayerPoints/PlayerPos_1"), nullptr);
    auto* enemy = manager->LoadRes<GameObject>("Enemy/Enemy_1");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name(), "Enemy_1");
}

TEST_F(LevelMapBundleTest, EachPathIsAskedOnceAndKeepsItsAnswer) {
    Bytes bundle = MaskedTestBundle();
    UseBundleFile(&bundle);
    // Initialize is deliberately not called here, so the load below is the one that must open the
    // bundle.
    EXPECT_FALSE(manager->assetBundle);

    // The first load opens the bundle.
    GameObject* map = manager->LoadRes<GameObject>("Map/Map_7");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(manager->assetBundle);
    EXPECT_EQ(manager->LoadRes<GameObject>("Map/Map_7"), map);
    EXPECT_EQ(manager->LoadRes<engine::TextAsset>("Map/Map_7"), nullptr);  // cached as another type
    // The mismatched request above must neither evict nor replace the entry: the same pointer
    // comes back and the cache still holds one path.
    EXPECT_EQ(manager->LoadRes<GameObject>("Map/Map_7"), map);
    EXPECT_EQ(manager->assetCache.size(), 1u);

    engine::LogCapture log;
    // The bundle is open but has no such path. The first request logs the miss; the repeat further
    // down is answered with null and must stay silent.
    EXPECT_EQ(manager->LoadRes<GameObject>("Map/Map_99"), nullptr);
    EXPECT_TRUE(log.Contains(ABResourceManager::AssetMissingText, LogLevel::Error));
    log.Clear();
    EXPECT_EQ(manager->LoadRes<GameObject>("Map/Map_99"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);  // the cached answer, not asked again
    EXPECT_NE(manager->LoadRes<GameObject>("Enemy/Enemy_3"), nullptr);
}

TEST_F(LevelMapBundleTest, BrokenBundleFilesAreLoggedAndLoadsGiveNothing) {
    Bytes masked = MaskedTestBundle();
    // Cutting the file in half leaves the start intact, so the mark is still right once unmasked
    // and the damage has to be noticed from the missing data.
    Bytes truncated(masked.begin(), masked.begin() + static_cast<long>(masked.size() / 2));
    Bytes unmasked = masked;
    Encypt::DealData(unmasked);  // a plain bundle: not a bundle once unmasked
    Bytes noise = Text("this is no bundle at all");
    Bytes empty;
    // `file` points at one of the byte vectors above, or is null for no file at all; `error` is
    // the log text that Initialize must produce.
    struct Case {
        const char* what;
        const Bytes* file;
        std::string_view error;
    };
    const Case cases[] = {
        {"missing", nullptr, ABResourceManager::BundleMissingText},
        {"truncated", &truncated, ABResourceManager::BundleBrokenText},
        {"stored unmasked", &unmasked, ABResourceManager::BundleBrokenText},
        {"not a bundle", &noise, ABResourceManager::BundleBrokenText},
        {"empty", &empty, ABResourceManager::BundleBrokenText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh engine and manager, so a failure remembered from the case before
        // can't be mistaken for this one's.
        engine::Engine::Reset();
        manager = GameObject::Create("Bundles")->AddComponent<ABResourceManager>();
        UseBundleFile(c.file);
        {
            // This capture ends with the block, so the zero count below covers only the loads that
            // follow the failed open.
            engine::LogCapture log;
            manager->Initialize();
            EXPECT_TRUE(log.Contains(c.error, LogLevel::Error));
            EXPECT_FALSE(manager->assetBundle);
        }
        // The failed open is remembered: later loads neither read the file again nor log again.
        engine::LogCapture log;
        EXPECT_EQ(manager->LoadRes<GameObject>("Map/Map_7"), nullptr);
        EXPECT_EQ(manager->LoadRes<GameObject>("Enemy/Enemy_3"), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // A failed open must not store null answers per path; they would still be returned after a
        // later reload succeeded.
        EXPECT_TRUE(manager->assetCache.empty());
    }
}

TEST_F(LevelMapBundleTest, AFailedFirstLoadIsLoggedOnceAndAnExplicitReloadRetries) {
    UseBundleFile(nullptr);
    engine::LogCapture log;
    // Three loads, one error: the first tries to open the bundle and fails, the other two go by
    // the remembered failure.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->LoadRes<GameObject>("Map/Map_7"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(ABResourceManager::BundleMissingText, LogLevel::Error));

    // The file shows up later: loads still give nothing until the bundle is reloaded on purpose.
    Bytes bundle = MaskedTestBundle();
    // The unnamed stream is destroyed at the end of this statement, so the file is complete on
    // disk before the next load.
    std::ofstream(dir / "resources" / (std::string(ABResourceManager::BundleResourceName) + ".bytes"),
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
    EXPECT_EQ(manager->LoadRes<GameObject>("Map/Map_7"), nullptr);
    manager->LoadADAsset();
    EXPECT_TRUE(manager->assetBundle);
    EXPECT_NE(manager->LoadRes<GameObject>("Map/Map_7"), nullptr);
    // Still the single error from the first load: neither the load before the reload nor the
    // reload itself logged another.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
