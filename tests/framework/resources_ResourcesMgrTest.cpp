// The game's resource loader: normalised paths, the optional cache, type checks, copies of templates,
// missing resources and the one-loader-per-scene lifetime.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/ResourcesMgr.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;
using engine::TextAsset;

namespace {

class ResourcesMgrTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fs::create_directories(dir / "resources/ui");
        // The root holds just one template and one text file, so each test knows which paths exist
        // and what type they are.
        std::ofstream(dir / "resources/ui/Panel.json")
            << R"({"name": "Panel", "children": [{"name": "Title"}]})";
        std::ofstream(dir / "resources/ui/Notes.txt") << "hello";
        engine::Engine::SetAssetRoots({dir.string()});
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Puts the game's own roots back, since they are shared by all tests in the process.
        engine::Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
    TempFolder mTemp{"framework_resources"};
    // Reads mTemp's path while being initialised, so it must be declared after it.
    fs::path dir = mTemp.Path();
};

}  // namespace

TEST_F(ResourcesMgrTest, SpellingsOfOnePathShareOneCacheEntry) {
    ResourcesMgr* loader = ResourcesMgr::GetInstance();
    GameObject* panel = loader->LoadResource<GameObject>("ui/Panel", true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Panel");
    // Every spelling must reduce to `ui/Panel`. For `Assets/Resources/ui/Panel.prefab` the leading
    // folders and the extension go; in the others a backslash becomes a slash, and leading or
    // doubled slashes and the `resources/` prefix are dropped.
    for (const char* spelling : {"ui/Panel.json", "ui\\Panel", "/ui//Panel",
                                 "Assets/Resources/ui/Panel.prefab", "resources/ui/Panel"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(loader->LoadResource<GameObject>(spelling, true), panel);
    }
    EXPECT_EQ(loader->ht.size(), 1u);
    // The key is the normalised path; keying by the text as given would have left six entries
    // here.
    EXPECT_TRUE(loader->ht.contains("ui/Panel"));
}

TEST_F(ResourcesMgrTest, CacheIsFilledOnlyWhenAskedAndKeepsItsType) {
    ResourcesMgr* loader = ResourcesMgr::GetInstance();
    // With the flag false the resource is still returned, but the table must stay empty.
    ASSERT_NE(loader->LoadResource<TextAsset>("ui/Notes", false), nullptr);
    EXPECT_TRUE(loader->ht.empty());

    TextAsset* notes = loader->LoadResource<TextAsset>("ui/Notes", true);
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text(), "hello");
    // Answered from the cache, so asking it for another type gives nothing and keeps the entry.
    engine::LogCapture log;
    EXPECT_EQ(loader->LoadResource<GameObject>("ui/Notes", true), nullptr);
    EXPECT_EQ(loader->LoadResource<TextAsset>("ui/Notes", true), notes);
    // A type mismatch on a cached entry is a quiet null, unlike a missing resource, which logs an
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesMgrTest, MissingResourcesAreLoggedErrorsAndGiveNothing) {
    ResourcesMgr* loader = ResourcesMgr::GetInstance();
    for (const char* path : {"ui/Missing", "../outside/Panel", ""}) {
        SCOPED_TRACE(path);
        // A new capture for each path, so every one has to log its own error and can't pass on the
        // message of the path before.
        engine::LogCapture log;
        EXPECT_EQ(loader->LoadResource<GameObject>(path, true), nullptr);
        EXPECT_TRUE(log.Contains(std::string("ResourcesMgr") + std::string(ResourcesMgr::ResourceMissingText),
                                 LogLevel::Error));
    }
    // All the failed loads asked for caching, yet none may leave an entry behind.
    EXPECT_TRUE(loader->ht.empty());

    engine::LogCapture log;
    // LoadAsset reports a failure with its own text, separate from the one LoadResource logs.
    EXPECT_EQ(loader->LoadAsset("ui/Missing", false), nullptr);
    EXPECT_TRUE(log.Contains(ResourcesMgr::AssetMissingText, LogLevel::Error));
}

TEST_F(ResourcesMgrTest, LoadAssetMakesACopyInTheScene) {
    GameObject* copy = ResourcesMgr::GetInstance()->LoadAsset("ui/Panel", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_NE(copy->FindChild("Title"), nullptr);
    // The first copy is still alive, so a different pointer means a second object was made and not
    // the same one handed out twice.
    EXPECT_NE(ResourcesMgr::GetInstance()->LoadAsset("ui/Panel", false), copy);
}

TEST_F(ResourcesMgrTest, ALoaderLivesWithItsSceneObject) {
    ResourcesMgr* loader = ResourcesMgr::GetInstance();
    EXPECT_EQ(ResourcesMgr::GetInstance(), loader);
    EXPECT_EQ(loader->gameObject()->name(), ResourcesMgr::ObjectName);
    // Fills the old loader's cache, so that the empty table checked on the next loader shows it
    // started afresh.
    loader->LoadResource<GameObject>("ui/Panel", true);

    engine::Object::Destroy(loader->gameObject());
    // Lets the destruction take effect before a loader is asked for again. From here on `loader`
    // must not be used.
    engine::Engine::Tick(0.02f);
    ResourcesMgr* next = ResourcesMgr::GetInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ht.empty());
    // The new loader's object must be the one found under the shared name, so the destroyed one no
    // longer turns up.
    EXPECT_EQ(GameObject::Find(ResourcesMgr::ObjectName), next->gameObject());
}
