// Lifetime, lifecycle order, frame order and time scale of the object model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records every hook call of a behaviour as a string in this shared list, then checks the sequence
// or counts hooks after creating, activating, ticking or destroying objects. The fixture clears
// the list before each test, and tests clear it between stages so that each comparison covers one
// stage only. Time is advanced by explicit steps, which makes the number of physics steps and
// frames predictable. The hierarchy test needs no events and checks lookups and positions
// directly.
std::vector<std::string> gEvents;

// Events read "r.Awake" and so on. On an active object a label set after AddComponent returns
// comes too late for Awake and OnEnable, which have already run by then.
class Recorder : public Behaviour {
    ENGINE_TYPE(Recorder, Behaviour)
public:
    std::string mLabel = "r";
    int mCounter = 0;
    void Awake() override { gEvents.push_back(mLabel + ".Awake"); }
    void OnEnable() override { gEvents.push_back(mLabel + ".OnEnable"); }
    void Start() override { gEvents.push_back(mLabel + ".Start"); }
    void FixedUpdate() override { gEvents.push_back(mLabel + ".FixedUpdate"); }
    void Update() override { gEvents.push_back(mLabel + ".Update"); }
    void LateUpdate() override { gEvents.push_back(mLabel + ".LateUpdate"); }
    void OnDisable() override { gEvents.push_back(mLabel + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(mLabel + ".OnDestroy"); }
    void OnApplicationFocus(bool f) override { gEvents.push_back(mLabel + (f ? ".Focus" : ".Unfocus")); }
    void Bump() { ++mCounter; }
};

ENGINE_REGISTER_TYPE(Recorder) {
    t.Field("mLabel", &Recorder::mLabel);
    t.Field("mCounter", &Recorder::mCounter);
    t.Operation("Bump", &Recorder::Bump);
}

// Overrides no hook at all, which makes it the counterpart to Recorder when the per-type hook
// flags are checked.
class Quiet : public Behaviour {
    ENGINE_TYPE(Quiet, Behaviour)
};
ENGINE_REGISTER_TYPE(Quiet) {}

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndPhysicsStepsComeBeforeUpdate) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    (void)r;
    // AddComponent on an active object runs both hooks before it returns; Start waits for the next
    // tick.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    gEvents.clear();
    Engine::Tick(0.02f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    gEvents.clear();
    Engine::Tick(0.01f);  // half a fixed step: no physics step this frame
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
    gEvents.clear();
    Engine::Tick(0.05f);  // 0.06 accumulated: three fixed steps
    // The 0.01 left over from the tick before has to be carried along: 0.05 alone holds only two
    // whole steps of 0.02.
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r.FixedUpdate"), 3);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDeactivationDisables) {
    GameObject* parent = GameObject::Create("p");
    // Done before the child exists, so the child is never active in the hierarchy and adding the
    // Recorder runs no hook.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(gEvents.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    // Switching on the parent wakes the child's component for the first time, so Awake comes along
    // with OnEnable.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    gEvents.clear();
    parent->SetActive(false);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.OnDisable"}));
    gEvents.clear();
    Engine::Tick(0.02f);
    // Not even Start has run: the object was deactivated again before any tick could reach it.
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesGameTimeAndPhysicsButNotFrames) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Time::SetTimeScale(0);
    // Drops Awake and OnEnable, which ran when the component was added.
    gEvents.clear();
    Engine::RunFrames(10, 0.02f);
    EXPECT_EQ(Time::time(), 0.0f);
    // Ten frames of 0.02 add up to 0.2 on the unscaled clock, while the scaled clock gains exactly
    // zero each frame.
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r.Update"), 10);
}

TEST_F(LifecycleTest, RefToDestroyedObjectIsNoneAndDestroyIsDeferredAndIdempotent) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("child", go);
    Ref<GameObject> goRef(go), childRef(child);
    Ref<Recorder> rRef(r);
    Object::Destroy(go);
    // Asking twice must not run OnDestroy twice, as the count at the end shows.
    Object::Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the end of the frame
    Engine::Tick(0.02f);
    EXPECT_FALSE(goRef);
    // Destroying the root takes its child and its components along, so their references turn empty
    // in the same tick.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(rRef);
    EXPECT_TRUE(goRef.IsDestroyed());
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesScaledTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    Engine::RunFor(0.4f, 0.02f);
    EXPECT_TRUE(ref);
    // The first run stops at 0.4, short of the 0.5 delay. This one reaches 0.52, a whole frame
    // past it, so rounding in the summed steps can't decide the result.
    Engine::RunFor(0.12f, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsFrameHooksAndBehavioursWithoutHooksAreNotListed) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    go->AddComponent<Quiet>();
    Engine::Tick(0.02f);
    gEvents.clear();
    r->SetEnabled(false);
    Engine::Tick(0.02f);
    // Disabling reports OnDisable once, and the tick after it adds no frame hook.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.OnDisable"}));
    // The flag belongs to the type, not to an instance, and tells whether the type has an Update
    // of its own to call.
    EXPECT_FALSE(Quiet::StaticType().hasUpdate);
    EXPECT_TRUE(Recorder::StaticType().hasUpdate);
}

TEST_F(LifecycleTest, FocusReachesActiveBehaviours) {
    GameObject::Create("a")->AddComponent<Recorder>();
    gEvents.clear();
    // Starts out true so that the false checked at the end can only come from the handler.
    bool heard = true;
    Engine::focusChanged().Add([&heard](bool f) { heard = f; });
    Engine::SetApplicationFocus(false);
    // Losing focus also sends a pause, but Recorder doesn't override that hook, so only the focus
    // event is listed.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"r.Unfocus"}));
    EXPECT_FALSE(heard);
}

TEST_F(LifecycleTest, HierarchyQueriesAndReparenting) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* deep = GameObject::Create("deep", b);
    deep->AddComponent<Recorder>();
    // The path starts below the transform it is called on, so "root" is not part of it.
    EXPECT_EQ(root->transform()->Find("b/deep")->gameObject(), deep);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), deep->GetComponent<Recorder>());
    // The search upwards begins with the object itself: deep finds its own transform, not that of
    // b.
    EXPECT_EQ(deep->GetComponentInParent<Transform>(), deep->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    // Moving b to the front pushes a from index 0 to 1.
    EXPECT_EQ(a->GetSiblingIndex(), 1);

    root->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(a->transform()->position(), Vector3(11, 0, 0));
    // With true the world position is kept: a stays at 11 and, having no parent now, its local x
    // becomes 11 as well.
    a->transform()->SetParent(nullptr, true);
    EXPECT_EQ(a->transform()->position(), Vector3(11, 0, 0));
    EXPECT_EQ(a->parent(), nullptr);
    a->transform()->SetParent(root->transform(), false);
    // With false the local position is kept instead, so the local 11 is added to the root's 10.
    EXPECT_EQ(a->transform()->position(), Vector3(21, 0, 0));
    EXPECT_EQ(GameObject::Find("deep"), deep);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheLoopGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject* go = GameObject::Create("t");
    go->AddComponent<Thrower>();
    // Added after the throwing behaviour, so it comes later in the same pass and must still get
    // its update in both frames.
    go->AddComponent<Recorder>();
    EXPECT_NO_THROW(Engine::RunFrames(2, 0.02f));
    EXPECT_EQ(std::count(gEvents.begin(), gEvents.end(), "r.Update"), 2);
}
