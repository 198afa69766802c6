// Frame order: the drawn frame of a newly loaded scene is laid out, a behaviour re-enabled earlier in the
// pass still updates, pause reaches behaviours, and the delta clamp holds after the time scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Drives the engine one tick at a time, or through its pause and focus setters, and checks what
// behaviours and layout see within that frame. Ticker and Toggler append "label.Hook" strings to
// this shared list, so a test can compare the exact order of calls with an expected sequence. The
// fixture empties the list before each test, and tests clear it again to leave out earlier ticks.
// The layout and clamp tests don't use it: they read world corners and the delta time instead.
std::vector<std::string> gEvents;

class Ticker : public Behaviour {
    ENGINE_TYPE(Ticker, Behaviour)
public:
    std::string mLabel = "t";
    void Update() override { gEvents.push_back(mLabel + ".Update"); }
    void OnApplicationPause(bool paused) override { gEvents.push_back(mLabel + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool focused) override { gEvents.push_back(mLabel + (focused ? ".Focus" : ".Unfocus")); }
};
ENGINE_REGISTER_TYPE(Ticker) {}

// Disables and re-enables another behaviour from its own Update.
class Toggler : public Behaviour {
    ENGINE_TYPE(Toggler, Behaviour)
public:
    Ref<Behaviour> mOther;
    void Update() override {
        gEvents.push_back("toggler.Update");
        if (Behaviour* b = mOther.get()) {
            // Turned off and on again while the pass is still running and before it reaches the
            // other behaviour, which must neither lose its update nor get a second one.
            b->SetEnabled(false);
            b->SetEnabled(true);
        }
    }
};
ENGINE_REGISTER_TYPE(Toggler) {}

class FrameOrderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
    }
};

}  // namespace

TEST_F(FrameOrderTest, TheFrameDrawnAfterASceneLoadIsLaidOut) {
    TempFolder folder("engine_frame_order");
    const std::vector<std::string> roots = Engine::AssetRoots();
    Engine::SetAssetRoots({folder.String()});
    folder.Write("scenes/Menu.json", R"({"objects": []})");
    Ref<GameObject> child;
    // The UI is built inside the load handler, so it first exists during the very tick whose
    // layout is checked.
    SceneManager::sceneLoaded().Add([&](Scene*) {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* panel = GameObject::CreateUI("Panel", canvas);
        dynamic_cast<RectTransform*>(panel->transform())->SetSizeDelta({200, 300});
        auto* group = panel->AddComponent<VerticalLayoutGroup>();
        // Left is 10 and the third value, the top, is 20. The two differ, so swapping the axes
        // would fail the checks below.
        group->SetPadding({10, 10, 20, 10});
        group->SetChildForceExpandHeight(false);
        GameObject* item = GameObject::CreateUI("Item", panel);
        dynamic_cast<RectTransform*>(item->transform())->SetSizeDelta({50, 40});
        child = item;
    });
    SceneManager::LoadScene("Menu");
    Engine::Tick(0.02f);  // the front-end draws after this tick
    ASSERT_TRUE(child);
    auto* rect = dynamic_cast<RectTransform*>(child->transform());
    Vector3 corners[4], parentCorners[4];
    rect->GetWorldCorners(corners);
    rect->parentRect()->GetWorldCorners(parentCorners);
    // Corner 1 is the top left one and y grows upwards, so the top gap is parent minus child while
    // the left gap is child minus parent.
    EXPECT_NEAR(corners[1].x - parentCorners[1].x, 10, 1e-3f);  // left padding
    EXPECT_NEAR(parentCorners[1].y - corners[1].y, 20, 1e-3f);  // top padding
    Engine::SetAssetRoots(roots);
}

TEST_F(FrameOrderTest, BehaviourReenabledEarlierInThePassStillUpdates) {
    GameObject* go = GameObject::Create("a");
    auto* toggler = go->AddComponent<Toggler>();
    auto* ticker = go->AddComponent<Ticker>();
    ticker->mLabel = "ticker";
    toggler->mOther = ticker;
    Engine::Tick(0.02f);
    // The first tick only gets both behaviours started; the second is the one compared.
    gEvents.clear();
    Engine::Tick(0.02f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"toggler.Update", "ticker.Update"}));
    // Disabled for good in the pass: no update.
    toggler->mOther.Reset();
    // With the reference reset, the toggler finds nothing to turn back on, so the ticker stays
    // disabled.
    ticker->SetEnabled(false);
    gEvents.clear();
    Engine::Tick(0.02f);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"toggler.Update"}));
}

TEST_F(FrameOrderTest, PauseAndResumeReachActiveBehaviours) {
    GameObject::Create("a")->AddComponent<Ticker>()->mLabel = "a";
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Ticker>()->mLabel = "off";
    // An inactive object's behaviours must get neither call, so "off" never shows up in the list.
    off->SetActive(false);
    Engine::SetApplicationPause(true);
    Engine::SetApplicationPause(false);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Pause", "a.Resume"}));
    // A desktop window losing and regaining focus is the application's pause and resume.
    gEvents.clear();
    Engine::SetApplicationFocus(false);
    Engine::SetApplicationFocus(true);
    // The two halves mirror each other: losing focus reports focus first and then pause, regaining
    // it resumes first and then reports focus.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Unfocus", "a.Pause", "a.Resume", "a.Focus"}));
}

TEST_F(FrameOrderTest, TheDeltaClampHoldsAfterTheTimeScale) {
    struct Case {
        float scale, dt, expected;
    };
    const float maxDelta = Time::maximumDeltaTime();
    // Scale 2 with 0.3 gives 0.6, which is cut to the maximum. Clamping before scaling would fail
    // the 0.5 row, giving half the maximum instead of all of it. The rows hold only while the
    // maximum lies between 0.2 and 0.5.
    const Case cases[] = {{1, 0.1f, 0.1f}, {2, 0.1f, 0.2f}, {2, 0.3f, maxDelta}, {0.5f, 1.0f, maxDelta}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        Engine::Tick(c.dt);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.expected);
    }
}
