// The level gadgets and effects on hand-made objects: motors, zones, catapult, projectile, portals,
// spawner, delayed push, passable colliders, growing, pair switch, poses and the ripple surface's worker.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "lines/ActionTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "lines/AnimatorPlay.h"
#include "lines/AwaitDoSomething.h"
#include "lines/Bowstring.h"
#include "lines/Bullet.h"
#include "lines/MergeSomethingTool.h"
#include "lines/ModelCtrl.h"
#include "lines/PairItemActive.h"
#include "lines/PhysicsTool.h"
#include "lines/Portal.h"
#include "lines/TimedCreateItem.h"
#include "lines/WaveTexture.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// The gadgets are built by hand, without a level or any drawing. Where a gadget waits for the
// player's line, the test sends the EndDrag message itself.
class GadgetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The physics step equals the 0.02 s frame step used throughout, and the expected speeds
        // below (force / mass * 0.02) count on one such step.
        Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override {
        // Drops the listeners that this test's gadgets registered, so the next test's EndDrag
        // cannot reach them.
        EventUtil::Clear();
        EngineTest::TearDown();
    }
    // An object whose components are added while it is inactive, then woken (as a template copy is).
    template <typename Fn>
    static GameObject* Make(const char* name, Vector2 at, Fn&& add, GameObject* parent = nullptr) {
        // The object is switched off before `add` runs and on again after it, so the fields set in
        // `add` are in place when the components wake. Adding them to an active object would wake
        // them with their defaults.
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->SetActive(false);
        add(go);
        go->SetActive(true);
        return go;
    }
    // A trigger box: bodies pass through it and are only reported. It comes back active, so tests
    // that add a gadget to it switch it off first.
    static GameObject* Zone(const char* name, Vector2 at, Vector2 size) {
        return Make(name, at, [&](GameObject* go) {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize(size);
            box->SetIsTrigger(true);
        });
    }
    // `tag` serves as both name and tag. The ball falls unless the test has set gravity to zero.
    static GameObject* Ball(const char* tag, Vector2 at) {
        return Make(tag, at, [&](GameObject* go) {
            go->SetTag(tag);
            go->AddComponent<Rigidbody2D>();
            go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        });
    }
    static void EndDrag() { EventUtil::SendMessage(GameEventID::EndDrag); }
    static void Run(float s) { Engine::RunFor(s, 0.02f); }
};

TEST_F(GadgetsTest, AMotorThatDoesNotWaitActsOnceAndAForceMotorPushesByDirTimesMultiple) {
    Physics2D::SetGravity({0, 0});
    GameObject* once = Make("Once", {0, 0}, [](GameObject* go) {
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>();
        auto* tool = go->AddComponent<PhysicsTool>();
        // With isAwait off the motor acts without any EndDrag, which is why none is sent for this
        // object.
        tool->isAwait = false;
        tool->Dir = {2, 0, 0};
    });
    Run(0.1f);
    // The first push is wiped out by hand, so any speed found after the next run could only come
    // from a second push.
    once->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Run(0.1f);
    EXPECT_NEAR(once->GetComponent<Rigidbody2D>()->velocity().x, 0.0f, 1e-4f);  // not again

    PhysicsTool* push = nullptr;
    GameObject* pushed = Make("Pushed", {5, 0}, [&](GameObject* go) {
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>();
        push = go->AddComponent<PhysicsTool>();
        push->physicsType = PhysicsType::AddForce;
        push->Dir = {3, 0, 1};
        push->multiple = 2;
        push->isContinuous = false;
    });
    Run(0.1f);
    auto* body = pushed->GetComponent<Rigidbody2D>();
    // This motor keeps its default wait: the body stays kinematic, and so unmoved by forces, until
    // EndDrag frees it.
    EXPECT_TRUE(body->isKinematic());  // held until the line
    EndDrag();
    EXPECT_FALSE(body->isKinematic());
    Engine::RunFrames(1, 0.02f);
    // Dir.x * multiple = 3 * 2 = 6 units of force for one 0.02 s step, which is a speed of 0.12
    // for a mass of 1.
    EXPECT_NEAR(body->velocity().x, 6.0f / body->mass() * 0.02f, 1e-3f);
    // The z of Dir is 1 here and shows up as spin, not as movement.
    EXPECT_GT(body->angularVelocity(), 0.0f);
    EXPECT_TRUE(push->HasStarted());
}

TEST_F(GadgetsTest, AnActionZoneFiresOncePerArmingAndDisarmsTheZonesBelowIt) {
    GameObject* zone = Zone("Zone", {0, 0}, {2, 2});
    zone->SetActive(false);
    auto* action = zone->AddComponent<ActionTrigger>();
    action->isDisregardTag = true;
    // Set to Exit on purpose: the zone ignores tags, and the check below expects it to fire on
    // entering all the same.
    action->triggerConfig.triggerType = TriggerType::Exit;
    // The inner zone has no collider and never fires here. It only shows its armed state being
    // switched on by EndDrag and off by the outer zone's firing.
    GameObject* inner = GameObject::Create("Inner", zone);
    inner->AddComponent<ActionTrigger>();
    zone->SetActive(true);
    ActionTrigger* innerAction = inner->GetComponent<ActionTrigger>();

    // The zone's top edge is at y = 1, so a ball dropped from y = 3 gets into it within the
    // second. The three balls differ in tag and a little in x.
    Ball("Rock", {0, 3});
    Run(1.0f);
    EXPECT_EQ(action->firedCount, 0);  // not armed before the line
    EndDrag();
    EXPECT_TRUE(innerAction->ISTrigger());
    Ball("Bomb", {0.5f, 3});  // any tag, on entering, for a tag-blind zone
    Run(1.0f);
    EXPECT_EQ(action->firedCount, 1);
    EXPECT_FALSE(innerAction->ISTrigger());
    // No EndDrag was sent since the last firing, so the zone is still spent when this ball falls
    // in.
    Ball("Trap", {-0.5f, 3});
    Run(1.0f);
    EXPECT_EQ(action->firedCount, 1);  // silent until the next line
}

TEST_F(GadgetsTest, TheCatapultLaunchesOnlyTheFirstLineAndRetagsIt) {
    Physics2D::SetGravity({0, 0});
    GameObject* sling = Zone("Sling", {0, 0}, {2, 2});
    sling->SetActive(false);
    auto* bow = sling->AddComponent<Bowstring>();
    bow->addForceDir = {1, 0};
    bow->power = 50;
    sling->SetActive(true);
    GameObject* first = Ball("Line", {0, 0});
    // The ball is created inside the zone, so no flight is needed: the launch comes within the
    // first few steps.
    Run(0.1f);
    EXPECT_TRUE(bow->IsLaunched());
    EXPECT_EQ(first->tag(), "Player");
    EXPECT_GT(first->GetComponent<Rigidbody2D>()->velocity().x, 0.0f);
    // At y = 0.5 this ball is inside the 2 x 2 zone as well, but 0.5 from the first ball's
    // starting point, more than the two radii together (0.4), so they do not touch. Keeping its
    // tag and standing still shows that the catapult was used up.
    GameObject* second = Ball("Line", {0, 0.5f});
    Run(0.1f);
    EXPECT_EQ(second->tag(), "Line");
    EXPECT_NEAR(second->GetComponent<Rigidbody2D>()->velocity().x, 0.0f, 1e-4f);
}

TEST_F(GadgetsTest, AProjectileFliesStraightUntilItsReleaseTagAndALaterLineDoesNothing) {
    Physics2D::SetGravity({0, 0});
    Bullet* bullet = nullptr;
    GameObject* shot = Make("Bullet", {-3, 0}, [&](GameObject* go) {
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        bullet = go->AddComponent<Bullet>();
        bullet->initialSpeed = {4, 0};
        bullet->endDrawForce = 10;
    });
    // In flight the collider is a trigger, so the shot is not stopped by what it meets. It turns
    // solid on release.
    EXPECT_TRUE(shot->GetComponent<CircleCollider2D>()->isTrigger());
    Zone("Trap", {0, 0}, {0.5f, 2})->SetTag("Trap");
    // At 4 units/s the shot goes from x = -3 to -1. Its front edge is then at -0.8, still short of
    // the trap's left edge at -0.25. The next half second carries it in.
    Run(0.5f);
    EXPECT_FALSE(bullet->IsReleased());
    EXPECT_NEAR(shot->GetComponent<Rigidbody2D>()->velocity().x, 4.0f, 1e-3f);
    Run(0.5f);
    ASSERT_TRUE(bullet->IsReleased());
    EXPECT_FALSE(shot->GetComponent<CircleCollider2D>()->isTrigger());
    // The flight speed is 4, so a shot that was released but not pushed would stay below 4.5.
    EXPECT_GT(shot->GetComponent<Rigidbody2D>()->velocity().x, 4.5f);  // pushed by initialSpeed x endDrawForce
    const Vector2 v = shot->GetComponent<Rigidbody2D>()->velocity();
    // The speed is stored before the message, so a push repeated by a line drawn after the release
    // would show as a difference.
    EndDrag();
    Engine::RunFrames(1, 0.02f);
    EXPECT_NEAR(shot->GetComponent<Rigidbody2D>()->velocity().x, v.x, 1e-3f);
}

TEST_F(GadgetsTest, APortalHandsABodyToItsTwinsExitWithTheTwinsPush) {
    Physics2D::SetGravity({0, 0});
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* exit = GameObject::Create("Exit", b);
    exit->transform()->SetPosition({6, 2, 0});
    auto* pa = a->AddComponent<Portal>();
    auto* pb = b->AddComponent<Portal>();
    // Only pa needs the link, as the test sends the ball one way. The exit point and the push are
    // set on pb, the receiving side.
    pa->gemelPortal = pb;
    pb->TpPoint = exit->transform();
    pb->AddForce = {0, 20, 0};
    GameObject* ball = Ball("Rock", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({3, 3});
    ball->transform()->SetEulerAngles({0, 0, 40});
    Run(0.1f);
    // TP is called directly, so neither portal needs a collider.
    pa->TP(ball->GetComponent<Rigidbody2D>());
    Engine::RunFrames(1, 0.02f);
    EXPECT_NEAR(ball->transform()->position().x, 6.0f, 0.05f);
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->velocity().y, 0.0f);
    // The ball came in with an x speed of 3. It must be gone, because the twin's push points along
    // y only.
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().x, 0.0f, 1e-3f);
    // The torque is random, so many draws are checked against the range, which is not symmetric:
    // -90 to 89, both ends allowed.
    for (int i = 0; i < 200; ++i) {
        const float t = Portal::RandomTorque();
        ASSERT_GE(t, -90.0f);
        ASSERT_LE(t, 89.0f);
    }
}

TEST_F(GadgetsTest, TheSpawnerDropsOneCopyPerIntervalWhileItsTimerLasts) {
    struct Case {
        float timer, interval;
        int minCopies, maxCopies;
    };
    // A timer of 0 gives no copy. One second at 0.25 s gives about four, and an interval of 0
    // gives about one per frame: 0.1 / 0.02 = 5. The ranges leave room for a copy more or less at
    // the ends.
    for (const Case c : {Case{0, 0.25f, 0, 0}, Case{1, 0.25f, 3, 5}, Case{0.1f, 0, 5, 6}}) {
        GameObject* level = GameObject::Create("Level");
        GameObject* holder = GameObject::Create("Holder", level);
        // The template stays outside `level`, so it does not count among the level's children
        // below.
        GameObject* item = GameObject::Create("Item");
        item->SetActive(false);
        TimedCreateItem* spawner = nullptr;
        Make("Spawner", {0, 0}, [&](GameObject* go) {
            spawner = go->AddComponent<TimedCreateItem>();
            spawner->TemplateItem = item;
            spawner->timer = c.timer;
            spawner->interval = c.interval;
        }, holder);
        // Two seconds outlast the longest timer (1 s), so the count is final when it is checked.
        Engine::RunFor(2.0f, 0.02f);
        EXPECT_GE(spawner->spawned, c.minCopies) << c.timer << " / " << c.interval;
        EXPECT_LE(spawner->spawned, c.maxCopies) << c.timer << " / " << c.interval;
        // The spawner sits in Holder and Holder in Level. The 1 taken off is Holder itself; the
        // other children are the copies.
        EXPECT_EQ(static_cast<int>(level->childCount()) - 1, spawner->spawned);  // copies under the grandparent
        Object::DestroyImmediate(level);
        Object::DestroyImmediate(item);
    }
}

TEST_F(GadgetsTest, ADelayedPushHappensOnceUnlessStoppedOrItsObjectIsGone) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        bool stop, destroy;
        bool pushed;
    };
    // The plain case pushes. The other two cancel a wait that has already begun, by the flag and
    // by destroying the gadget.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        GameObject* ball = Ball("Rock", {0, 0});
        AwaitDoSomething* gadget = nullptr;
        GameObject* holder = Make("Gadget", {0, 0}, [&](GameObject* go) {
            gadget = go->AddComponent<AwaitDoSomething>();
            gadget->AwiatTime = 0.3f;
            gadget->AddForce = {50, 0, 0};
            gadget->rig = ball->GetComponent<Rigidbody2D>();
        });
        Run(0.1f);
        EndDrag();
        // A second line during the wait must not add a second push: the speed checked below is
        // that of one, 50 / mass * 0.02, or 1 for a mass of 1.
        EndDrag();
        // Both cancellations come after EndDrag and before the 0.3 s are over, so they meet a push
        // that is already pending.
        if (c.stop) gadget->isStop = true;
        if (c.destroy) Object::Destroy(holder);
        Run(0.5f);
        EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->velocity().x > 0, c.pushed);
        if (c.pushed) {
            EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().x,
                        50.0f / ball->GetComponent<Rigidbody2D>()->mass() * 0.02f, 1e-2f);
        }
        Object::DestroyImmediate(ball);
        // In the destroy case the holder went during the run, and its pointer must not be used
        // again.
        if (!c.destroy) Object::DestroyImmediate(holder);
        // Every case adds a new gadget, so the listeners are cleared each time and the next
        // EndDrag reaches the new gadget alone.
        EventUtil::Clear();
    }
}

TEST_F(GadgetsTest, PassableCollidersTurnSolidAfterTheDelayOnlyWhenControlled) {
    // Declared outside the loop because the animators are given its address, so it has to outlive
    // both doors.
    AnimatorController controller;
    controller.defaultState = "Open";
    controller.parameters = {{"Close", AnimatorParameterType::Trigger, 0}};
    controller.states = {{"Open", nullptr, 1}, {"Closed", nullptr, 1}};
    // The only way out of Open is the Close trigger, so reaching Closed proves that the gadget set
    // it.
    controller.transitions = {{"Open", "Closed", {{"Close", AnimatorConditionMode::If, 0}}, -1}};
    for (bool control : {true, false}) {
        AnimatorPlay* play = nullptr;
        GameObject* door = Make("Door", {0, 0}, [&](GameObject* go) {
            go->AddComponent<BoxCollider2D>();
            // The animator sits below the gadget, as the first one found there.
            GameObject::Create("Panel", go)->AddComponent<Animator>()->SetController(&controller);
            play = go->AddComponent<AnimatorPlay>();
            play->animTriggerStr = "Close";
            play->isControlCollider = control;
            play->delayTime = 0.5f;
        });
        auto* box = door->GetComponent<BoxCollider2D>();
        auto* animator = door->GetComponentInChildren<Animator>();
        Run(0.04f);
        EXPECT_EQ(animator->currentStateName(), "Open");
        // A controlled collider starts passable (a trigger); an uncontrolled one stays solid as it
        // was added.
        EXPECT_EQ(box->isTrigger(), control);
        EndDrag();
        EXPECT_EQ(play->animator(), animator);
        // Checked before any frame runs: the next animator update takes the transition and uses
        // the trigger up.
        EXPECT_TRUE(animator->IsTriggerSet("Close"));
        Run(0.04f);
        EXPECT_EQ(animator->currentStateName(), "Closed") << "the trigger moved the animator on";
        EXPECT_FALSE(animator->IsTriggerSet("Close")) << "the transition used the trigger up";
        EndDrag();
        Run(0.04f);
        EXPECT_FALSE(animator->IsTriggerSet("Close")) << "a second line fires nothing";
        // This brings the time since the first line to 0.04 + 0.04 + 0.22 = 0.30 s, inside the 0.5
        // s delay, so the collider has not changed yet. The 0.4 s after it end at 0.70 s, past the
        // delay.
        Run(0.22f);
        EXPECT_EQ(box->isTrigger(), control);
        Run(0.4f);
        EXPECT_FALSE(box->isTrigger());
        Object::DestroyImmediate(door);
        EventUtil::Clear();
    }
}

TEST_F(GadgetsTest, GrowingPairSwitchingAndPosesByName) {
    GameObject* grower = GameObject::Create("Grower");
    auto* merge = grower->AddComponent<MergeSomethingTool>();
    // One frame lets the component start before the first merge.
    Engine::RunFrames(1, 0.02f);
    for (int i = 0; i < 3; ++i) {
        merge->OnMergeTrigger();
        Engine::RunFor(0.3f, 0.02f);
    }
    // The growth takes time, so the scale is read only after it has settled. Three merges bring it
    // from 1 to 1.75, which is 0.25 each.
    Engine::RunFor(1.2f, 0.02f);
    EXPECT_NEAR(grower->transform()->localScale().x, 1.75f, 1e-3f);

    GameObject* both = GameObject::Create("Both");
    GameObject* one = GameObject::Create("One");
    GameObject* two = GameObject::Create("Two");
    auto* pair = GameObject::Create("Pair")->AddComponent<PairItemActive>();
    // `both` is in the two lists on purpose, to show which list is applied last. With `true`,
    // Item_1 switches it on and Item_2 then switches it off.
    pair->pairItem.Item_1 = {one, both};
    pair->pairItem.Item_2 = {two, both};
    pair->SetPairActive(true);
    EXPECT_TRUE(one->activeSelf());
    EXPECT_FALSE(two->activeSelf());
    EXPECT_FALSE(both->activeSelf());  // Item_2 comes last
    pair->SetPairActive(false);
    EXPECT_FALSE(one->activeSelf());
    EXPECT_TRUE(two->activeSelf());

    GameObject* skin = GameObject::Create("Skin");
    GameObject* poses = GameObject::Create("Poses", skin);
    // The children carry the names of ModelStateType values; Init picks the pose by name and
    // switches the others off.
    for (const char* name : {"die", "idle", "victory"}) GameObject::Create(name, poses);
    auto* ctrl = GameObject::Create("Model")->AddComponent<ModelCtrl>();
    ASSERT_TRUE(ctrl->Init(skin->transform(), ModelStateType::victory));
    EXPECT_TRUE(poses->FindChild("victory")->activeSelf());
    EXPECT_FALSE(poses->FindChild("idle")->activeSelf());
    EXPECT_FALSE(poses->FindChild("die")->activeSelf());
    // A fourth child breaks the expected set of three poses. Init then returns false and logs its
    // error text followed by the number of children found, 4.
    GameObject::Create("extra", poses);
    LogCapture log;
    EXPECT_FALSE(ctrl->Init(skin->transform(), ModelStateType::idle));
    EXPECT_TRUE(log.Contains(std::string(ModelCtrl::BadPosesText) + "4", LogLevel::Error));
}

TEST_F(GadgetsTest, TheRippleSurfaceStepsInteriorCellsAndItsWorkerStopsWithIt) {
    GameObject* surface = GameObject::Create("Surface");
    surface->SetActive(false);
    auto* wave = surface->AddComponent<WaveTexture>();
    // The size is set while the object is off, because Start builds the grids and the texture from
    // it.
    wave->SiezVe2 = {3, 3};
    surface->SetActive(true);
    Engine::RunFrames(1, 0.02f);  // Start: grids, texture and the worker
    // With the worker stopped, the grid moves only when StepOnce is called, so the values below do
    // not depend on thread timing.
    wave->StopWorker();
    wave->Pop(0, 0);
    std::vector<float> h = wave->CurrentHeights();
    ASSERT_EQ(h.size(), 9u);
    EXPECT_FLOAT_EQ(h[0], 1.0f);  // cell (0, 0): the disturbance's centre
    wave->StepOnce();
    const std::vector<Color> px = wave->Pixels();
    // In a 3 x 3 grid the only cell not on the border is (1, 1), index 1 * 3 + 1 = 4. A step
    // writes that pixel and leaves the other eight at alpha 0.
    for (size_t i = 0; i < px.size(); ++i) EXPECT_EQ(px[i].a, i == 4 ? 1.0f : 0.0f) << i;  // only the centre

    // A non-square surface with its worker running, destroyed while it runs.
    GameObject* wide = GameObject::Create("Wide");
    wide->SetActive(false);
    auto* big = wide->AddComponent<WaveTexture>();
    // Unequal sides would bring out a mix-up of width and height, which a square grid hides.
    big->SiezVe2 = {64, 32};
    wide->SetActive(true);
    Engine::RunFrames(2, 0.02f);
    big->Pop(32, 16);
    big->TouchEnter();
    Engine::RunFor(0.2f, 0.02f);
    EXPECT_EQ(big->Pixels().size(), 64u * 32u);
    // The worker is still running here. It has to end with the component, or it would go on using
    // grids that are gone.
    Object::Destroy(wide);
    // Destroy takes effect with the frame, not at the call, so one frame runs before the lookup.
    Engine::RunFrames(1, 0.02f);
    EXPECT_FALSE(GameObject::Find("Wide"));
}

}  // namespace
