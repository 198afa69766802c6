// Templates, copies, scene files, scene events, resources and enum names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "BuildPaths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes a small asset folder to disk, loads templates, data assets and a scene from it, and
// checks that field values, references and scene events arrive intact in the copies. Types
// declared here register their fields by name, and those names are the keys used in the JSON. The
// fixture points the asset roots at the temporary folder and puts the usual ones back afterwards.
// Bundles are packed and read in memory, and the enum test needs no engine fixture at all.
ENGINE_ENUM(Mood, int, Calm = 0, Angry = 5, Sleepy)

struct Stat {
    std::string key;
    float value = 0;
    // Stat is a plain record and no engine object, so it describes its own fields for use inside
    // the mStats list.
    static void Reflect(RecordBuilder<Stat>& r) {
        r.Field("key", &Stat::key);
        r.Field("value", &Stat::value);
    }
};

class Tagged : public Behaviour {
    ENGINE_TYPE(Tagged, Behaviour)
public:
    int mCount = 0;
    Mood mMood = Mood::Calm;
    Vector3 mOffset;
    Color mTint = Color::white();
    std::vector<Stat> mStats;
    Ref<GameObject> mTarget;
    Ref<Tagged> mPeer;
    SceneEvent<> mOnPoke;
    // Not registered as a field: it is filled only while running, by Hear.
    std::string mHeard;
    // Appends rather than assigns, so a call that ran twice would read "hihi".
    void Hear(std::string text) { mHeard += text; }
    void Poke() { mOnPoke.Invoke(); }
};
ENGINE_REGISTER_TYPE(Tagged) {
    t.Field("mCount", &Tagged::mCount);
    t.Field("mMood", &Tagged::mMood);
    t.Field("mOffset", &Tagged::mOffset);
    t.Field("mTint", &Tagged::mTint);
    t.Field("mStats", &Tagged::mStats);
    t.Field("mTarget", &Tagged::mTarget);
    t.Field("mPeer", &Tagged::mPeer);
    t.Field("mOnPoke", &Tagged::mOnPoke);
    // Lets a scene event in JSON call Hear through its "op" name.
    t.Operation("Hear", &Tagged::Hear);
}

class DataThing : public ScriptableObject {
    ENGINE_TYPE(DataThing, ScriptableObject)
public:
    std::vector<int> mNumbers;
    // Given in JSON as a plain resource path, here "things/note", and resolved to the loaded text
    // asset.
    Ref<TextAsset> mNote;
};
ENGINE_REGISTER_TYPE(DataThing) {
    t.Field("mNumbers", &DataThing::mNumbers);
    t.Field("mNote", &DataThing::mNote);
}

// Covers the kinds of value a template can hold. The two numbers of mOffset leave z at 0, and the
// last two digits of the tint are alpha, 0x80 or 128 of 255. References are paths from the root
// object, and a reference to a component also names its type. The two calls of mOnPoke run in the
// order written.
const char* kTemplate = R"({
  "name": "Root", "tag": "Player", "layer": 3,
  "transform": {"localPosition": [1, 2, 3]},
  "components": [{"type": "Tagged", "mCount": 7, "mMood": "Angry", "mOffset": [0.5, 1],
                  "mTint": "#FF000080", "mStats": [{"key": "hp", "value": 2.5}],
                  "mTarget": {"ref": "Arm/Hand"}, "mPeer": {"ref": "Arm", "component": "Tagged"},
                  "mOnPoke": [{"target": {"ref": "Arm", "component": "Tagged"}, "op": "Hear", "arg": "hi"},
                              {"target": {"ref": "Arm/Hand"}, "op": "SetActive", "arg": false}]}],
  "children": [{"name": "Arm", "components": [{"type": "Tagged"}],
                "children": [{"name": "Hand"}]}]
})";

class TemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Write opens files but creates no folders, so these have to exist first.
        fs::create_directories(dir / "resources/things");
        fs::create_directories(dir / "scenes");
        Write("resources/things/root.json", kTemplate);
        Write("resources/things/note.txt", "hello");
        Write("resources/things/data.json", R"({"type": "DataThing", "mNumbers": [1, 2, 3], "mNote": "things/note"})");
        Write("resources/things/broken.json", "{ not json");
        // The second object comes from the template but takes its own name, so it is found as
        // "Placed" instead of "Root".
        Write("scenes/level.json", R"({"objects": [{"name": "Kept"}, {"template": "things/root", "name": "Placed"}]})");
        Engine::SetAssetRoots({dir.string()});
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::SetAssetRoots({GAME_ASSET_DIR, GAME_BUILT_ASSET_DIR});
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    TempFolder mFolder{"engine_templates"};
    // Must stay below mFolder, because members are initialised in the order they are declared and
    // this one reads its path.
    fs::path dir = mFolder.Path();
};

// A failed ASSERT leaves only this helper and not the calling test, so the caller runs on after
// it.
void ExpectSameFields(GameObject* copy) {
    auto* t = copy->GetComponent<Tagged>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->mCount, 7);
    EXPECT_EQ(t->mMood, Mood::Angry);
    EXPECT_EQ(t->mOffset, Vector3(0.5f, 1, 0));
    EXPECT_EQ(t->mTint, Color(1, 0, 0, 128 / 255.0f));
    ASSERT_EQ(t->mStats.size(), 1u);
    EXPECT_EQ(t->mStats[0].key, "hp");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 3);
    // References inside a copy point into the copy.
    EXPECT_EQ(t->mTarget.get(), copy->FindChild("Arm/Hand"));
    // Fails if the reference still leads to the template, or to the object the copy was made from.
    EXPECT_EQ(t->mPeer.get(), copy->FindChild("Arm")->GetComponent<Tagged>());
}

}  // namespace

TEST_F(TemplateTest, TemplateAndLiveCopyInstantiateWithTheSameFields) {
    GameObject* tmpl = Resources::Load<GameObject>("things/root");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->GetComponent<Tagged>()->IsAwake(), false);  // templates never wake
    GameObject* first = Instantiate(tmpl);
    EXPECT_EQ(first->name(), "Root(Clone)");
    EXPECT_EQ(StripCloneSuffix(first->name()), "Root");
    EXPECT_TRUE(first->GetComponent<Tagged>()->IsAwake());
    ExpectSameFields(first);
    // Copies a live object instead of a template, so references into first must be redirected into
    // second.
    GameObject* second = Instantiate(first);
    ExpectSameFields(second);
    // The copy has no parent, so its world position equals the local one from the template.
    EXPECT_EQ(second->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(TemplateTest, SceneEventsRunTheirCallsInOrderOnTheCopy) {
    GameObject* copy = Instantiate(Resources::Load<GameObject>("things/root"));
    auto* t = copy->GetComponent<Tagged>();
    int runtime = 0;
    t->mOnPoke.AddListener([&] { ++runtime; });
    t->Poke();
    EXPECT_EQ(copy->FindChild("Arm")->GetComponent<Tagged>()->mHeard, "hi");
    EXPECT_FALSE(copy->FindChild("Arm/Hand")->activeSelf());
    EXPECT_EQ(runtime, 1);
    // Takes away only the listeners added in code; the two calls that came from the file remain
    // and are still counted below.
    t->mOnPoke.RemoveAllListeners();
    t->Poke();
    EXPECT_EQ(runtime, 1);
    EXPECT_EQ(t->mOnPoke.GetPersistentEventCount(), 2u);
}

TEST_F(TemplateTest, DataAssetsTextAssetsAndBadFiles) {
    // A backslash and a written extension lead to the same asset as "things/data".
    auto* data = Resources::Load<DataThing>("things\\data.json");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->mNumbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(data->mNote);
    EXPECT_EQ(data->mNote->text(), "hello");
    EXPECT_EQ(Resources::Load<TextAsset>("things/note")->text(), "hello");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<GameObject>("things/broken"), nullptr);
    EXPECT_TRUE(capture.Contains("not valid JSON", LogLevel::Error));
    EXPECT_EQ(Resources::Load<GameObject>("things/missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../escape"), nullptr);
}

TEST_F(TemplateTest, SceneLoadReplacesTheActiveSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    GameObject* doomed = GameObject::Create("Doomed");
    Ref<GameObject> keeperRef(keeper), doomedRef(doomed);
    int loaded = 0;
    SceneManager::sceneLoaded().Add([&](Scene*) { ++loaded; });
    auto op = SceneManager::LoadScene("level");
    // LoadScene only files the request: the old scene and its objects live on until the tick
    // below.
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(doomedRef);
    Engine::Tick(0.02f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(doomedRef);
    // Marked to survive scene loads, unlike Doomed, which went with the old scene.
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "level");
    GameObject* placed = GameObject::Find("Placed");
    ASSERT_NE(placed, nullptr);
    ExpectSameFields(placed);

    LogCapture capture;
    SceneManager::LoadScene("nowhere");
    Engine::Tick(0.02f);
    EXPECT_TRUE(capture.Contains("nowhere", LogLevel::Error));
    // A load that fails leaves the current scene in place.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "level");
}

TEST_F(TemplateTest, AssetBundleFromMemoryAndBadBytes) {
    std::string tmplText = kTemplate;
    auto bytes = AssetBundle::Pack({{"maps/Map1.json", std::vector<uint8_t>(tmplText.begin(), tmplText.end())},
                                    {"notes/readme.txt", {'o', 'k'}}});
    AssetBundle* bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    // The extension may be left out, although the entry was packed with ".json".
    EXPECT_NE(bundle->LoadAsset<GameObject>("maps/Map1"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("notes/readme.txt")->text(), "ok");
    LogCapture capture;
    // Cuts off the end, so the bundle promises more data than it holds. This and the two-byte
    // input below must each give null and log an error.
    bytes.resize(bytes.size() - 3);
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromMemory({1, 2}), nullptr);
    EXPECT_GE(capture.Count(LogLevel::Error), 2);
}

TEST_F(TemplateTest, BundleAssetsAreFoundByTheirWholePathOnlyAndANearMissIsHinted) {
    auto text = [](std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    AssetBundle* bundle = AssetBundle::LoadFromMemory(AssetBundle::Pack(
        {{"Map/Map_1.json", text(R"({"name": "Map_1"})")}, {"Enemy/Map_1.json", text(R"({"name": "Enemy"})")}}));
    ASSERT_NE(bundle, nullptr);
    GameObject* enemy = bundle->LoadAsset<GameObject>("Enemy/Map_1");
    ASSERT_NE(enemy, nullptr);
    // Both entries share the file name Map_1.json, so the name inside the object shows which one
    // was really loaded.
    EXPECT_EQ(enemy->name(), "Enemy");
    // The same pointer comes back, so both spellings lead to one loaded object.
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Enemy/Map_1.json"), enemy);
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Map/Map_1")->name(), "Map_1");
    EXPECT_TRUE(bundle->Contains("Map/Map_1"));

    // In turn: the file name without its folder, the wrong case, the wrong case in the extension
    // only, and a folder alone.
    for (const char* nearMiss : {"Map_1", "map/map_1", "Map/Map_1.JSON", "Map"}) {
        SCOPED_TRACE(nearMiss);
        LogCapture capture;
        EXPECT_EQ(bundle->LoadAsset<GameObject>(nearMiss), nullptr);
        EXPECT_FALSE(bundle->Contains(nearMiss));
        // One error for both calls together, so asking twice about a wrong path doesn't log twice.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    LogCapture hint;
    bundle->LoadAsset<GameObject>("map/map_1");
    // The lookup stays strict about case, but the message names the entry that was probably meant.
    EXPECT_TRUE(hint.Contains("Map/Map_1.json"));
}

TEST(EnumNames, NamesAndValuesBothWays) {
    EXPECT_EQ(EnumName(Mood::Angry), "Angry");
    // Has no value of its own in the list, so it follows Angry at 5.
    EXPECT_EQ(static_cast<int>(Mood::Sleepy), 6);
    Mood m = Mood::Calm;
    EXPECT_TRUE(EnumParse("Sleepy", m));
    EXPECT_EQ(m, Mood::Sleepy);
    EXPECT_FALSE(EnumParse("Happy", m));
    // A value without a name is given as its number.
    EXPECT_EQ(EnumName(static_cast<Mood>(42)), "42");
    // Counts the declared entries, not the range from 0 to 6 that they span.
    EXPECT_EQ(EnumValues<Mood>().size(), 3u);
}
