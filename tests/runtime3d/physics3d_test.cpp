// The 3D physics world over Bullet, driven through the frame loop's fixed step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/ICollisionListener.h"
#include "engine/physics3d/Joint.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records the callbacks its object gets; can run an action on trigger enter.
class ContactRecorder : public Behaviour, public ICollisionListener {
    ENGINE_TYPE(ContactRecorder, Behaviour)
public:
    // Entries have the form "Callback:ObjectName" in order of arrival, and Count() matches the
    // complete string.
    std::vector<std::string> events;
    std::function<void(Collider*)> onTriggerEnter;
    void OnCollisionEnter(const Collision& c) override { events.push_back("CollisionEnter:" + c.gameObject->name()); }
    void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit:" + c.gameObject->name()); }
    void OnTriggerEnter(Collider* other) override {
        events.push_back("TriggerEnter:" + other->name());
        // The action runs after the event is stored, so the record stands even when the action
        // destroys the other object.
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider* other) override {
        // Stay callbacks can repeat for as long as the overlap lasts. A repeat of the last entry
        // is dropped, so an unbroken run reads as one event and tests can compare whole sequences.
        if (events.empty() || events.back() != "TriggerStay:" + other->name()) events.push_back("TriggerStay:" + other->name());
    }
    void OnTriggerExit(Collider* other) override { events.push_back("TriggerExit:" + other->name()); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};
ENGINE_REGISTER_TYPE(ContactRecorder) {}

// There is no Rigidbody here, so a box stays where it is put; Ball() adds one and is moved by the
// simulation.
GameObject* Box(const std::string& name, Vector3 pos, Vector3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

GameObject* Ball(const std::string& name, Vector3 pos, float radius = 0.5f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    go->AddComponent<Rigidbody>();
    return go;
}

class Physics3DTest : public EngineTest {};

TEST_F(Physics3DTest, BallFallsOntoGroundRestsThereAndReportsOneContactOnBothSides) {
    // Centre -0.5 and height 1 put the top face at y = 0, so a ball of radius 0.5 rests with its
    // centre at 0.5.
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 3, 0});
    auto* ballLog = ball->AddComponent<ContactRecorder>();
    Engine::RunFor(3.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    EXPECT_LT(ball->GetComponent<Rigidbody>()->velocity().magnitude(), 0.1f);
    // Lying on the ground must not raise further enter events, on the ball's side or on the
    // ground's.
    EXPECT_EQ(ballLog->Count("CollisionEnter:Ground"), 1);
    EXPECT_EQ(groundLog->Count("CollisionEnter:Ball"), 1);
}

TEST_F(Physics3DTest, GravitySwitchAndKinematicFlagKeepABodyInPlace) {
    GameObject* floating = Ball("Floating", {0, 5, 0});
    floating->GetComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* kinematic = Ball("Kinematic", {3, 5, 0});
    kinematic->GetComponent<Rigidbody>()->SetIsKinematic(true);
    // This ball is the control: its fall shows that gravity was acting while the other two stayed
    // put.
    GameObject* falling = Ball("Falling", {6, 5, 0});
    Engine::RunFor(1.0f);
    EXPECT_NEAR(floating->transform()->position().y, 5, 1e-3f);
    EXPECT_NEAR(kinematic->transform()->position().y, 5, 1e-3f);
    EXPECT_LT(falling->transform()->position().y, 1.0f);
}

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // mass 2, push 10, fixed step 0.02
};

class ForceModeTest : public Physics3DTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OnePushChangesVelocityByTheModesRule) {
    GameObject* go = Ball("Body", {0, 0, 0});
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetMass(2);
    rb->SetUseGravity(false);
    rb->AddForce({10, 0, 0}, GetParam().mode);
    // One frame as long as the fixed step lets the push act for a single step, which is what the
    // expected speeds assume.
    Engine::RunFrames(1, Time::fixedDeltaTime());
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-3f);
    // The body moves with the velocity it has after the push: an impulse gives speed 5, so x
    // becomes 5 * 0.02 = 0.1 within the same step.
    EXPECT_NEAR(go->transform()->position().x, GetParam().expectedSpeed * Time::fixedDeltaTime(), 1e-3f);
}

// Force divides by mass and scales by the step: 10 / 2 * 0.02 = 0.1. Acceleration leaves out the
// mass: 10 * 0.02 = 0.2. Impulse leaves out the step: 10 / 2 = 5. VelocityChange leaves out both
// and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f}, ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(Physics3DTest, TriggerReportsEnterStayExitAndTakesNoContactResponse) {
    GameObject* gate = Box("Gate", {0, 0, 5}, {4, 4, 1});
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("Ball", {0, 0, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // The gate fills z = 4.5 to 5.5. At speed 10 the ball of radius 0.5 touches it at z = 4 after
    // 0.4 s, leaves it at z = 6 after 0.6 s and ends near z = 15.
    rb->SetVelocity({0, 0, 10});
    Engine::RunFor(1.5f);
    EXPECT_GT(ball->transform()->position().z, 10);  // passed through
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"}));
}

TEST_F(Physics3DTest, HandlersMayDestroyObjectsAndSwitchBodyTypesAfterTheStep) {
    GameObject* gate = Box("Gate", {0, 0, 2}, {4, 4, 1});
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* gateLog = gate->AddComponent<ContactRecorder>();
    GameObject* a = Ball("A", {0, 0, 0});
    // The balls are 1.5 apart with radius 0.5, so they never touch each other, and both meet the
    // gate, which spans x = -2 to 2.
    GameObject* b = Ball("B", {1.5f, 0, 0});
    for (GameObject* go : {a, b}) {
        go->GetComponent<Rigidbody>()->SetUseGravity(false);
        go->GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
    }
    // The Ref turns false once the object is destroyed; the raw pointer a cannot show that and
    // must not be used after the run.
    Ref<GameObject> aRef = a;
    gateLog->onTriggerEnter = [](Collider* other) {
        // Both actions change the world from inside a callback: one removes the body just
        // reported, the other switches its type.
        if (other->name() == "A") Object::DestroyImmediate(other->gameObject());
        else other->attachedRigidbody()->SetIsKinematic(true);
    };
    Engine::RunFor(1.0f);
    EXPECT_FALSE(aRef);
    // A free ball would be near z = 10 by now. B first touches the gate at z = 1, so a value below
    // 2.5 means that the switch stopped it there.
    const float z = b->transform()->position().z;
    EXPECT_LT(z, 2.5f);  // frozen where the switch found it
    Engine::RunFor(0.5f);
    EXPECT_NEAR(b->transform()->position().z, z, 1e-4f);
    // Destroying an object inside a trigger raises no exit event for it.
    EXPECT_EQ(gateLog->Count("TriggerExit:A"), 0);
}

TEST_F(Physics3DTest, AListenerAddedLaterHearsTheContactsToo) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = Ball("Ball", {0, 3, 0});
    // The ball has 2.5 units to fall before it touches the ground, so this short run ends before
    // the first contact and the late listener misses nothing.
    Engine::RunFor(0.2f);  // built without a listener
    auto* log = ball->AddComponent<ContactRecorder>();
    Engine::RunFor(2.0f);
    EXPECT_EQ(log->Count("CollisionEnter:Ground"), 1);
}

TEST_F(Physics3DTest, AnObjectShrunkToNothingLeavesTheWorldUntilItGrowsBack) {
    GameObject* wall = Box("Wall", {0, 0, 10}, {4, 4, 2});
    GameObject* ball = Ball("Ball", {0, 5, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The wall is a plain collider and the ball has a body, so zero scale is tried on both kinds.
    for (GameObject* go : {wall, ball}) go->transform()->SetLocalScale(Vector3::zero());
    // No step runs between the scaling and this ray: the query itself has to see the new scale.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    Engine::RunFor(0.5f);
    const Vector3 p = ball->transform()->position();
    // A shape without size can turn positions into NaN or infinity once a step runs, hence the
    // check on each coordinate.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    wall->transform()->SetLocalScale(Vector3::one());
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(Physics3DTest, IgnoredLayersNeitherTouchNorReport) {
    Physics::IgnoreLayerCollision(3, 4);
    // The pair is set as (3, 4) and read as (4, 3), because the rule holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    ground->SetLayer(3);
    GameObject* ball = Ball("Ball", {0, 2, 0});
    ball->SetLayer(4);
    auto* log = ball->AddComponent<ContactRecorder>();
    Engine::RunFor(2.0f);
    // The ground's underside is at y = -1, so below -2 the ball has passed through the whole slab.
    EXPECT_LT(ball->transform()->position().y, -2);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(Physics3DTest, RaycastGivesPointNormalDistanceAndColliderWithinMaskAndRange) {
    GameObject* wall = Box("Wall", {0, 0, 10}, {4, 4, 2});
    GameObject* ghost = Box("Ghost", {0, 0, 5}, {4, 4, 2});
    ghost->GetComponent<BoxCollider>()->SetIsTrigger(true);
    ghost->SetLayer(2);
    RaycastHit hit;
    // The ghost spans z = 4 to 6 in front of the wall at 9 to 11. With the default arguments a ray
    // also hits triggers, so the ghost comes first.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), ghost);
    // The last argument leaves triggers out, and the ray goes on to the wall's near face at 10 - 1
    // = 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kAllLayers, false));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
    EXPECT_TRUE(hit.point == Vector3(0, 0, 9));
    EXPECT_TRUE(hit.normal == Vector3(0, 0, -1));
    // The mask has every bit set but that of layer 2, so the ghost is skipped by its layer this
    // time, not as a trigger.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1 << 2)));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    // A range of 8.5 ends half a unit short of the wall's face at 9.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 8.5f, ~(1 << 2)));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
    // A moved collider is found where its transform now is, without a step.
    wall->transform()->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1 << 2)));
    EXPECT_NEAR(hit.distance, 19, 1e-3f);
}

TEST_F(Physics3DTest, JointsHoldARagdollBoneToItsParentBody) {
    GameObject* pelvis = Ball("Pelvis", {0, 5, 0});
    // The kinematic pelvis does not fall, which gives the joint a fixed point to hold the leg
    // from.
    pelvis->GetComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* leg = Ball("Leg", {0, 4, 0}, 0.3f);
    leg->GetComponent<Rigidbody>()->SetUseGravity(true);
    Physics::IgnoreLayerCollision(0, 0);
    auto* joint = leg->AddComponent<Joint>();
    joint->SetKind(JointKind::Character);
    joint->SetConnectedBody(pelvis->GetComponent<Rigidbody>());
    // The anchor is one unit above the leg's centre, at y = 4 + 1 = 5, which is the pelvis's
    // centre. The distance between the two must therefore stay 1 however the leg swings.
    joint->SetAnchor({0, 1, 0});
    Engine::RunFor(2.0f);
    EXPECT_EQ(PhysicsWorld3D::Get().JointCount(), 1);
    EXPECT_NEAR(Vector3::Distance(leg->transform()->position(), pelvis->transform()->position()), 1.0f, 0.1f);
    // A body rebuilt under a joint (the ragdoll switching bones) keeps the joint.
    leg->GetComponent<Rigidbody>()->SetIsKinematic(true);
    // Steps run while the leg is kinematic, so the joint has to survive the switch in both
    // directions.
    Engine::RunFrames(2, Time::fixedDeltaTime());
    leg->GetComponent<Rigidbody>()->SetIsKinematic(false);
    Engine::RunFor(1.0f);
    EXPECT_EQ(PhysicsWorld3D::Get().JointCount(), 1);
    EXPECT_NEAR(Vector3::Distance(leg->transform()->position(), pelvis->transform()->position()), 1.0f, 0.1f);
    Object::DestroyImmediate(joint);
    Engine::RunFor(1.0f);
    EXPECT_EQ(PhysicsWorld3D::Get().JointCount(), 0);
    // Once freed, the leg falls from about y = 4 to below 0 within a second, which shows that the
    // joint was what held it.
    EXPECT_LT(leg->transform()->position().y, 0);
}

TEST_F(Physics3DTest, DeactivatedObjectsLeaveTheWorldAndComeBack) {
    GameObject* wall = Box("Wall", {0, 0, 10}, {4, 4, 2});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Activity of the object and the enabled flag of the collider each take it out of queries at
    // once, with no step between.
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

}  // namespace
