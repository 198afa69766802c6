// The 2D physics runtime through the frame loop's fixed step: bodies and forces, teleports, colliders
// and their contacts (dispatched after the step, to handlers that change the world), run-time trigger
// flags, bodies removed under their colliders, the overlap query, the layer matrix and joints.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Contact2DListener.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SpringJoint2D.h"

using namespace engine;

// Records the contacts its object hears; optional actions run inside the handlers.
class ContactProbe : public Behaviour, public Contact2DListener {
    ENGINE_TYPE(ContactProbe, Behaviour)
public:
    int enters = 0, stays = 0, exits = 0, hits = 0;
    std::vector<std::string> others;
    std::function<void(Collider2D*)> onEnter;
    std::function<void(const Collision2D&)> onHit;
    void OnTriggerEnter2D(Collider2D* other) override {
        ++enters;
        others.push_back(other->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++hits;
        others.push_back(c.collider->name());
        if (onHit) onHit(c);
    }
};
ENGINE_REGISTER_TYPE(ContactProbe) {}

namespace {

constexpr float kStep = 0.02f;

class Physics2DTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(kStep);
    }
    static GameObject* Ball(const char* name, Vector2 at, float radius = 0.5f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    static GameObject* Box(const char* name, Vector2 at, Vector2 size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    static void Run(float seconds) { Engine::RunFor(seconds, kStep); }
};

TEST_F(Physics2DTest, ADynamicBodyFallsOntoAStaticBoxAndTheTransformFollows) {
    GameObject* ball = Ball("Ball", {0, 3});
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    auto* probe = ball->AddComponent<ContactProbe>();
    Run(0.2f);
    EXPECT_LT(ball->transform()->position().y, 3.0f);  // falls under gravity
    Run(2.0f);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);  // rests on the top face (0.5 + radius)
    EXPECT_EQ(probe->hits, 1);
    ASSERT_EQ(probe->others.size(), 1u);
    EXPECT_EQ(probe->others[0], ground->name());
    EXPECT_GT(ball->GetComponent<Rigidbody2D>()->mass(), 0.0f);  // automatic mass from the circle's area
}

TEST_F(Physics2DTest, VelocityAngularVelocityInDegreesForceAndTorque) {
    Physics2D::SetGravity({0, 0});
    GameObject* a = Ball("A", {0, 0});
    auto* body = a->GetComponent<Rigidbody2D>();
    body->SetVelocity({2, 0});
    body->SetAngularVelocity(90);
    Run(1.0f);
    EXPECT_NEAR(a->transform()->position().x, 2.0f, 0.05f);
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 6.0f);  // less the default angular drag
    EXPECT_NEAR(Mathf::DeltaAngle(0, a->transform()->eulerAngles().z), 88.0f, 4.0f);

    // A force acts over one step: dv = F / m * dt (an impulse would give F / m).
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    const float m = body->mass();
    body->AddForce({10, 0});
    Engine::RunFrames(1, kStep);
    EXPECT_NEAR(body->velocity().x, 10.0f / m * kStep, 1e-3f);
    Engine::RunFrames(1, kStep);
    EXPECT_NEAR(body->velocity().x, 10.0f / m * kStep, 1e-3f);  // not applied again
    body->AddTorque(1);
    Engine::RunFrames(1, kStep);
    EXPECT_GT(body->angularVelocity(), 0.0f);
}

TEST_F(Physics2DTest, MovingTheTransformTeleportsTheBodyAndResetsItsRotation) {
    Physics2D::SetGravity({0, 0});
    GameObject* a = Ball("A", {0, 0});
    auto* body = a->GetComponent<Rigidbody2D>();
    body->SetAngularVelocity(200);
    Run(0.5f);
    a->transform()->SetPosition({5, 4, 0});
    a->transform()->SetLocalEulerAngles({0, 0, 0});
    body->SetAngularVelocity(0);
    Engine::RunFrames(1, kStep);
    EXPECT_NEAR(body->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(body->position().y, 4.0f, 1e-3f);
    EXPECT_NEAR(body->rotation(), 0.0f, 1e-2f);
}

TEST_F(Physics2DTest, KinematicBodiesHoldStillUntilMadeDynamic) {
    GameObject* a = Ball("A", {0, 2});
    auto* body = a->GetComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a->transform()->position().y, 2.0f);
    body->SetIsKinematic(false);
    Run(0.5f);
    EXPECT_LT(a->transform()->position().y, 1.0f);
}

TEST_F(Physics2DTest, TriggerEnterStayEveryStepAndExitOncePerColliderPair) {
    // A thick edge (capsule chain: many shapes) passing through a zone counts as one collider.
    Physics2D::SetGravity({0, 0});
    GameObject* zone = Box("Zone", {0, 0}, {2, 2}, true);
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    GameObject* stick = GameObject::Create("Stick");
    stick->transform()->SetPosition({-4, 0, 0});
    auto* body = stick->AddComponent<Rigidbody2D>();
    auto* edge = stick->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-0.5f, 0}, {0, 0.1f}, {0.5f, 0}});
    edge->SetEdgeRadius(0.1f);
    auto* stickProbe = stick->AddComponent<ContactProbe>();
    body->SetVelocity({4, 0});
    Run(2.5f);
    EXPECT_EQ(zoneProbe->enters, 1);
    EXPECT_EQ(zoneProbe->exits, 1);
    EXPECT_EQ(stickProbe->enters, 1);
    // Inside for (2 + 1.2) / 4 s: about 40 steps of 0.02 s, told every step after the entering one.
    EXPECT_GT(zoneProbe->stays, 30);
    EXPECT_LT(zoneProbe->stays, 50);
    EXPECT_EQ(zoneProbe->stays, stickProbe->stays);
}

TEST_F(Physics2DTest, HandlersMayDestroyRetypeAndMoveBodiesAfterTheStep) {
    GameObject* zone = Box("Zone", {0, 0}, {4, 1}, true);
    GameObject* ground = Box("Ground", {0, -5}, {10, 1});
    auto* zoneProbe = zone->AddComponent<ContactProbe>();
    GameObject* a = Ball("A", {-1, 2}, 0.3f);
    GameObject* b = Ball("B", {1, 2}, 0.3f);
    zoneProbe->onEnter = [&](Collider2D* other) {
        if (other->gameObject() == a) Object::Destroy(a);
        if (other->gameObject() == b) {
            other->attachedRigidbody()->SetIsKinematic(true);
            other->attachedRigidbody()->SetVelocity({0, 0});
            other->transform()->SetPosition({1, 3, 0});
        }
    };
    auto* groundProbe = ground->AddComponent<ContactProbe>();
    Run(2.0f);
    EXPECT_EQ(zoneProbe->enters, 2);
    EXPECT_FALSE(GameObject::Find("A"));
    EXPECT_NEAR(b->transform()->position().y, 3.0f, 1e-3f);
    EXPECT_EQ(groundProbe->hits, 0);
}

TEST_F(Physics2DTest, TheTriggerFlagSwitchedAtRunTimeMakesAZoneSolid) {
    GameObject* plate = Box("Plate", {0, 0}, {4, 0.5f}, true);
    GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
    Run(1.0f);
    EXPECT_LT(ball->transform()->position().y, -1.0f);  // fell through the trigger
    ball->transform()->SetPosition({0, 2, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    plate->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    Run(1.5f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(Physics2DTest, ABodyRemovedLeavesItsCollidersInPlaceAsTriggers) {
    Physics2D::SetGravity({0, 0});
    GameObject* line = GameObject::Create("Line");
    line->transform()->SetPosition({0, 0, 0});
    auto* body = line->AddComponent<Rigidbody2D>();
    auto* circle = line->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    auto* probe = line->AddComponent<ContactProbe>();
    Run(0.1f);
    Object::Destroy(body);
    circle->SetIsTrigger(true);
    Engine::RunFrames(1, kStep);
    Physics2D::SetGravity({0, -9.81f});
    Run(0.1f);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(line->transform()->position().y, 0.0f);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(Physics2DTest, OverlapCircleHonoursTheLayerMaskAndTheMatrixLetsLayersPass) {
    GameObject* wall = Box("Wall", {0, 0}, {1, 1});
    wall->SetLayer(9);
    GameObject* other = Box("Other", {3, 0}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapCircle({0.6f, 0}, 0.2f, 1 << 9), wall->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({0.6f, 0}, 0.05f, 1 << 9), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.2f, 1 << 9), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({3, 0}, 0.2f, 1 << 0), other->GetComponent<Collider2D>());

    // A ball on layer 3 falls through a floor on layer 9 once the pair is ignored.
    Physics2D::IgnoreLayerCollision(3, 9);
    GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
    ball->SetLayer(3);
    Run(1.0f);
    EXPECT_LT(ball->transform()->position().y, -0.5f);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 3));
}

TEST_F(Physics2DTest, ALayerChangedAtRunTimeTakesEffect) {
    Physics2D::IgnoreLayerCollision(0, 9);
    GameObject* floor = Box("Floor", {0, 0}, {4, 0.5f});
    floor->SetLayer(9);
    GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
    Run(0.3f);
    floor->SetLayer(0);
    Run(1.5f);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(Physics2DTest, HingeMotorSpinsAndAFixedJointCarriesItsConnectedBody) {
    Physics2D::SetGravity({0, 0});
    GameObject* wheel = Ball("Wheel", {0, 0});
    auto* hinge = wheel->AddComponent<HingeJoint2D>();
    hinge->SetUseMotor(true);
    hinge->SetMotorSpeed(180);
    Run(1.0f);
    EXPECT_NEAR(wheel->GetComponent<Rigidbody2D>()->angularVelocity(), 180.0f, 2.0f);
    EXPECT_NEAR(wheel->transform()->position().x, 0.0f, 1e-3f);  // pinned to the world

    GameObject* mover = Ball("Mover", {0, 5});
    GameObject* first = Ball("First", {1, 5}, 0.2f);
    GameObject* second = Ball("Second", {-1, 5}, 0.2f);
    auto* weld = mover->AddComponent<FixedJoint2D>();
    weld->SetConnectedBody(first->GetComponent<Rigidbody2D>());
    mover->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    auto gap = [&](GameObject* o) {
        return Vector3::Distance(o->transform()->position(), mover->transform()->position());
    };
    Run(1.0f);
    EXPECT_GT(first->transform()->position().y, 5.2f);
    EXPECT_NEAR(gap(first), 1.0f, 0.02f);
    // Replacing the connected body lets the first go and holds the second.
    weld->SetConnectedBody(second->GetComponent<Rigidbody2D>());
    const float secondGap = gap(second);
    Engine::RunFrames(1, kStep);
    first->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    Run(1.0f);
    EXPECT_GT(gap(first), 2.0f);
    EXPECT_NEAR(gap(second), secondGap, 0.02f);
    EXPECT_TRUE(weld->IsBuilt());
}

TEST_F(Physics2DTest, ASpringPullsBodiesBackAndAJointGoesWithItsBody) {
    Physics2D::SetGravity({0, 0});
    GameObject* anchor = Ball("Anchor", {0, 0}, 0.2f);
    anchor->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    GameObject* bob = Ball("Bob", {2, 0}, 0.2f);
    auto* spring = bob->AddComponent<SpringJoint2D>();
    spring->SetFrequency(2);
    spring->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
    Engine::RunFrames(1, kStep);
    bob->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Run(0.1f);
    EXPECT_GT(bob->transform()->position().x, 2.3f);
    Run(0.2f);
    EXPECT_LT(bob->GetComponent<Rigidbody2D>()->velocity().x, 0.0f);  // pulled back
    Object::Destroy(anchor);
    Run(0.1f);
    EXPECT_FALSE(spring->IsBuilt());
}

TEST_F(Physics2DTest, TimeScaleZeroFreezesTheWorldAndPolygonsCollide) {
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->AddComponent<PolygonCollider2D>()->SetPoints({{-3, -1}, {3, -1}, {3, 0}, {-3, 0}});
    GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
    Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 2.0f);
    Time::SetTimeScale(1);
    Run(1.5f);
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.05f);
}

}  // namespace
