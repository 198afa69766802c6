// Lifetime under hooks that destroy, create and replace objects while the engine walks them: objects made
// while a scene unloads, DestroyImmediate inside a wake hook, destroys from OnDestroy, a transform held
// across a canvas, placement before waking, destroys asked during a scene load and owner identity.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

std::vector<std::string> gEvents;

class Tracer : public Behaviour {
    ENGINE_TYPE(Tracer, Behaviour)
public:
    std::string mLabel = "t";
    void Awake() override { gEvents.push_back(mLabel + ".Awake"); }
    void OnEnable() override { gEvents.push_back(mLabel + ".OnEnable"); }
    void Start() override { gEvents.push_back(mLabel + ".Start"); }
    void Update() override { gEvents.push_back(mLabel + ".Update"); }
    void OnDisable() override { gEvents.push_back(mLabel + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(mLabel + ".OnDestroy"); }
};
ENGINE_REGISTER_TYPE(Tracer) { t.Field("mLabel", &Tracer::mLabel); }

// Destroys its own object at once from the hook named in mHook.
class SelfDestroyer : public Behaviour {
    ENGINE_TYPE(SelfDestroyer, Behaviour)
public:
    static inline std::string sHook;
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void Update() override { gEvents.push_back("destroyer.Update"); }

private:
    void Maybe(const char* hook) {
        if (sHook == hook) Object::DestroyImmediate(gameObject());
    }
};
ENGINE_REGISTER_TYPE(SelfDestroyer) {}

// Destroys another object at once when it is destroyed.
class TakesAlong : public Behaviour {
    ENGINE_TYPE(TakesAlong, Behaviour)
public:
    Ref<GameObject> mOther;
    void OnDestroy() override {
        gEvents.push_back("takesAlong.OnDestroy");
        Object::DestroyImmediate(mOther.get());
    }
};
ENGINE_REGISTER_TYPE(TakesAlong) {}

// Records where its object stands when it wakes.
class PlaceProbe : public Behaviour {
    ENGINE_TYPE(PlaceProbe, Behaviour)
public:
    static inline std::vector<Vector3> sSeen;
    void Awake() override { sSeen.push_back(transform()->position()); }
    void OnEnable() override { sSeen.push_back(transform()->position()); }
};
ENGINE_REGISTER_TYPE(PlaceProbe) {}

// A second copy of a singleton: destroys itself (deferred) on waking.
class Duplicate : public Behaviour {
    ENGINE_TYPE(Duplicate, Behaviour)
public:
    void Awake() override { Object::Destroy(gameObject()); }
    void Start() override { gEvents.push_back("dup.Start"); }
    void Update() override { gEvents.push_back("dup.Update"); }
};
ENGINE_REGISTER_TYPE(Duplicate) {}

// Destroys (deferred) a chosen object in the frame's last phase.
class EndFrameDestroyer : public EngineSystem {
public:
    static inline Ref<GameObject> sTarget;
    void OnEndFrame() override {
        if (GameObject* go = sTarget.get()) Object::Destroy(go);
        sTarget.Reset();
    }
};

// Scenes of the test written to an asset folder of its own.
class LifetimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
        mRoots = Engine::AssetRoots();
        Engine::SetAssetRoots({mFolder.Path().string()});
        mFolder.Write("scenes/Empty.json", R"({"objects": []})");
        mFolder.Write("scenes/Other.json", R"({"objects": []})");
        mFolder.Write("scenes/WithDuplicate.json",
                      R"({"objects": [{"name": "Dup", "components": [{"type": "Duplicate"}]}]})");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::SetAssetRoots(mRoots);
    }
    TempFolder mFolder{"engine_lifetime"};
    std::vector<std::string> mRoots;
};

}  // namespace

TEST_F(LifetimeTest, ObjectCreatedWhileASceneUnloadsLandsInTheNewSceneAndStarts) {
    Ref<GameObject> made;
    SceneManager::sceneUnloaded().Add([&](Scene*) {
        GameObject* go = GameObject::Create("late");
        go->AddComponent<Tracer>()->mLabel = "late";
        made = go;
    });
    GameObject::Create("old")->AddComponent<Tracer>()->mLabel = "old";
    SceneManager::LoadScene("Empty");
    Engine::Tick(0.02f);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Empty");
    gEvents.clear();
    Engine::Tick(0.02f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"late.Start", "late.Update"}));
}

TEST_F(LifetimeTest, DestroyImmediateOfItsOwnObjectInsideAWakeHookStopsCleanly) {
    for (const char* hook : {"Awake", "OnEnable", "Start"}) {
        SCOPED_TRACE(hook);
        gEvents.clear();
        SelfDestroyer::sHook = hook;
        // Added to a live object.
        GameObject* live = GameObject::Create("live");
        Ref<GameObject> liveRef(live);
        live->AddComponent<SelfDestroyer>();
        // Woken with its object, another component after it.
        GameObject* sleeping = GameObject::Create("sleeping");
        Ref<GameObject> sleepingRef(sleeping);
        sleeping->SetActive(false);
        sleeping->AddComponent<SelfDestroyer>();
        sleeping->AddComponent<Tracer>()->mLabel = "after";
        sleeping->SetActive(true);
        Engine::RunFrames(2, 0.02f);
        EXPECT_FALSE(liveRef);
        EXPECT_FALSE(sleepingRef);
        for (const std::string& e : gEvents) EXPECT_NE(e, "destroyer.Update");
        SelfDestroyer::sHook.clear();
    }
}

TEST_F(LifetimeTest, OnDestroyThatDestroysAnotherObjectOfTheSameTreeAtOnce) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    b->AddComponent<Tracer>()->mLabel = "b";
    GameObject::Create("grandchild", b)->AddComponent<Tracer>()->mLabel = "g";
    a->AddComponent<TakesAlong>()->mOther = b;
    Ref<GameObject> rootRef(root), bRef(b);
    Object::DestroyImmediate(root);
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "b.OnDestroy"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "g.OnDestroy"), 1);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "takesAlong.OnDestroy"), 1);
}

TEST_F(LifetimeTest, TransformHeldAcrossAddingACanvasStaysReadable) {
    GameObject* go = GameObject::Create("ui");
    Transform* held = go->transform();
    Ref<Transform> heldRef(held);
    held->SetLocalPosition({3, 4, 0});
    go->AddComponent<Canvas>();
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_NE(static_cast<Transform*>(rect), held);
    // The old transform is retired, not freed: its handle reports it gone, the pointer can still be read.
    EXPECT_FALSE(heldRef);
    EXPECT_EQ(held->gameObject(), go);
    EXPECT_FLOAT_EQ(held->localPosition().x, 3);
    EXPECT_EQ(rect->gameObject(), go);
    Ref<GameObject> goRef(go);
    Object::DestroyImmediate(go);
    EXPECT_FALSE(goRef);
}

TEST_F(LifetimeTest, PlacedInstantiateWakesTheCopyWhereItWasPlaced) {
    GameObject* original = GameObject::Create("original");
    original->transform()->SetPosition({1, 1, 1});
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    original->SetActive(false);
    original->AddComponent<PlaceProbe>();
    original->SetActive(true);
    for (Transform* under : {static_cast<Transform*>(nullptr), parent->transform()}) {
        SCOPED_TRACE(under ? "under a parent" : "at the root");
        PlaceProbe::sSeen.clear();
        GameObject* copy = Instantiate(original, Vector3{5, 6, 7}, Quaternion::identity(), under);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(PlaceProbe::sSeen.size(), 2u);
        for (const Vector3& p : PlaceProbe::sSeen) {
            EXPECT_FLOAT_EQ(p.x, 5);
            EXPECT_FLOAT_EQ(p.y, 6);
            EXPECT_FLOAT_EQ(p.z, 7);
        }
    }
}

TEST_F(LifetimeTest, DestroyAskedDuringASceneLoadHappensBeforeTheNextFramesHooks) {
    // In Awake of a loaded object.
    SceneManager::LoadScene("WithDuplicate");
    Engine::RunFrames(3, 0.02f);
    EXPECT_EQ(GameObject::Find("Dup"), nullptr);
    EXPECT_TRUE(gEvents.empty()) << gEvents.front();

    // In a sceneLoaded handler.
    Ref<GameObject> victim;
    SceneManager::sceneLoaded().Add([&](Scene*) {
        GameObject* go = GameObject::Create("victim");
        go->AddComponent<Tracer>()->mLabel = "victim";
        victim = go;
        Object::Destroy(go);
    });
    SceneManager::LoadScene("Other");
    Engine::Tick(0.02f);
    EXPECT_FALSE(victim);
    SceneManager::sceneLoaded().Clear();

    // In a system's end of the frame.
    Engine::GetOrAddSystem<EndFrameDestroyer>();
    GameObject* late = GameObject::Create("late");
    late->AddComponent<Tracer>()->mLabel = "late";
    EndFrameDestroyer::sTarget = late;
    Ref<GameObject> lateRef(late);
    gEvents.clear();
    Engine::Tick(0.02f);  // starts and updates it; the system destroys it at the end of the frame
    EXPECT_FALSE(lateRef);
    gEvents.clear();
    Engine::Tick(0.02f);
    EXPECT_TRUE(gEvents.empty());
    for (const std::string& e : gEvents) EXPECT_NE(e, "victim.Start");
}

namespace {
class Listener : public Object {
public:
    int mCalls = 0;
    void Hear() { ++mCalls; }
};
}  // namespace

TEST_F(LifetimeTest, HandlersAreIdentifiedByTheirObjectNotByItsAddress) {
    // Two objects built in turn in the same storage share an address.
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    Action<> action;
    auto* first = new (storage) Listener();
    action.Add(first, &Listener::Hear);
    first->~Listener();
    auto* second = new (storage) Listener();
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    // The newcomer unsubscribing a handler it never added leaves the first one's entry alone, and its own
    // subscription is its own.
    action.Remove(second, &Listener::Hear);
    EXPECT_EQ(action.Count(), 1u);
    action.Add(second, &Listener::Hear);
    action.Invoke();
    EXPECT_EQ(second->mCalls, 1);
    EXPECT_EQ(action.Count(), 1u);  // the dead entry was dropped, the live one kept
    action.Remove(second, &Listener::Hear);
    EXPECT_EQ(action.Count(), 0u);
    second->~Listener();
}
