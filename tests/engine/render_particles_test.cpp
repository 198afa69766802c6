// Particle systems on the frame loop: emission over time and in bursts, lifetime expiry, the play, stop
// and pause states, stop actions, children, and reading and writing live particles.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Runs particle systems through the engine's frame loop in steps of 0.02 s, 50 to the second, so
// that counts, times and positions can be compared with worked numbers. Most tests take a silenced
// system from Quiet(), switch on the one feature they need, create particles with Emit() or
// Play(), and advance with Engine::Tick or RunFor. Settings are changed through references
// returned by main(), emission() and shape(), so they act on the live system at once. Ranges and
// tolerances allow for a step falling on either side of a boundary.
constexpr float kStep = 0.02f;

class ParticleTest : public EngineTest {
protected:
    // A system that emits only what the test asks for.
    ParticleSystem* Quiet(const char* name = "fx", GameObject* parent = nullptr) {
        // A new system plays on awake, so it is stopped and cleared before its settings change.
        // The lifetime of 10 s outlasts the longest run in these tests, so particles expire only
        // where a test shortens it.
        auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->emission().rateOverTime = 0;
        ps->main().startLifetime = 10;
        return ps;
    }
};

TEST_F(ParticleTest, PlaysOnAwakeAndEmitsAtItsRate) {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying()) << "play on awake";
    ps->main().startLifetime = 100;
    // 20 per second over 50 steps of 0.02 s makes 20; the tolerance of 1 covers a particle due
    // right at the end. The lifetime of 100 keeps expiry out of the count.
    ps->emission().rateOverTime = 20;
    Engine::RunFor(1.0f, kStep);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    EXPECT_NEAR(ps->time(), 1.0f, 1e-3f);
}

TEST_F(ParticleTest, BurstsFireOncePerCycle) {
    ParticleSystem* ps = Quiet();
    ps->main().duration = 1;
    // Each burst is a time and a count. The first tick fires 30; at 0.52 s the burst at 0.5 has
    // added 5, making 35; at 1.02 s the second cycle has added 30 more, making 65.
    ps->emission().bursts = {{0, 30}, {0.5f, 5}};
    ps->Play();
    Engine::Tick(kStep);
    EXPECT_EQ(ps->particleCount(), 30);
    Engine::RunFor(0.5f, kStep);
    EXPECT_EQ(ps->particleCount(), 35);
    Engine::RunFor(0.5f, kStep);  // next cycle: the burst at 0 again
    EXPECT_EQ(ps->particleCount(), 65);
}

TEST_F(ParticleTest, ParticlesDieWhenTheirLifetimeRunsOut) {
    ParticleSystem* ps = Quiet();
    ps->main().startLifetime = 0.5f;
    // Emit() works on a stopped system. With a lifetime of 0.5 s, 0.1 s is left after 0.4 s, and
    // by 0.6 s all five are gone.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    Engine::RunFor(0.4f, kStep);
    EXPECT_EQ(ps->particleCount(), 5) << "a stopped system still runs out its live particles";
    EXPECT_NEAR(ps->particles().front().remainingLifetime, 0.1f, 1e-3f);
    Engine::RunFor(0.2f, kStep);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ParticlesMoveWithTheirSpeedAndGravity) {
    ParticleSystem* ps = Quiet();
    ps->shape().enabled = false;  // born at the origin flying along +Z
    ps->main().startSpeed = 2;
    ps->main().gravityModifier = 1;
    ps->Emit(1);
    // In 0.5 s a speed of 2 covers 1 unit along Z. With g near 9.8 the fall is about 1.2, and the
    // bounds of 1 and 1.5 leave room for the error of stepwise integration.
    Engine::RunFor(0.5f, kStep);
    Vector3 p = ps->particles().front().position;
    EXPECT_NEAR(p.z, 1.0f, 1e-3f);
    EXPECT_LT(p.y, -1.0f);  // about g t^2 / 2
    EXPECT_GT(p.y, -1.5f);
}

TEST_F(ParticleTest, TimeScaleZeroFreezesTheSimulation) {
    ParticleSystem* ps = Quiet();
    ps->Emit(3);
    // The time scale is global, so it is put back to 1 at the end. The frames still run for a
    // second, yet the lifetime stays at its full 10.
    Time::SetTimeScale(0);
    Engine::RunFor(1.0f, kStep);
    EXPECT_FLOAT_EQ(ps->particles().front().remainingLifetime, 10);
    Time::SetTimeScale(1);
}

TEST_F(ParticleTest, NonLoopingSystemStopsAfterDurationAndLastParticle) {
    ParticleSystem* ps = Quiet();
    ps->main().loop = false;
    ps->main().duration = 1;
    ps->main().startLifetime = 0.5f;
    ps->emission().rateOverTime = 10;
    ps->Play();
    // The extra step carries the system past its duration of 1 s. The last particles are born near
    // 1 s and live 0.5 s, so they are gone by 1.52 s, and only then does the system count as
    // stopped.
    Engine::RunFor(1.0f + kStep, kStep);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
    EXPECT_GT(ps->particleCount(), 0);
    Engine::RunFor(0.5f, kStep);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, StopActionsRunOnceTheSystemHasFinished) {
    for (ParticleSystemStopAction action :
         {ParticleSystemStopAction::Disable, ParticleSystemStopAction::Destroy,
          ParticleSystemStopAction::Callback}) {
        ParticleSystem* ps = Quiet();
        ps->main().stopAction = action;
        ps->main().startLifetime = 0.3f;
        ps->Play();
        ps->Emit(2);
        int calls = 0;
        ps->stopped().Add([&calls] { ++calls; });
        // The Destroy action removes the object, so its state is asked through a Ref and ps is not
        // touched after the wait.
        Ref<GameObject> go(ps->gameObject());
        ps->Stop();
        // Stop() without a clear ends emission but lets the two particles live out their 0.3 s. At
        // 0.2 s the action must not have run yet; at 0.4 s it must have.
        Engine::RunFor(0.2f, kStep);
        EXPECT_TRUE(go && go->activeSelf()) << "particles still live: " << EnumName(action);
        Engine::RunFor(0.2f, kStep);
        switch (action) {
            case ParticleSystemStopAction::Disable:
                EXPECT_FALSE(go->activeSelf());
                break;
            case ParticleSystemStopAction::Destroy:
                EXPECT_FALSE(go);
                break;
            default:
                EXPECT_EQ(calls, 1);
                break;
        }
    }
}

TEST_F(ParticleTest, StopPauseAndClear) {
    ParticleSystem* ps = Quiet();
    ps->emission().rateOverTime = 50;
    ps->Play();
    Engine::RunFor(0.2f, kStep);
    int live = ps->particleCount();
    ASSERT_GT(live, 0);

    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    float remaining = ps->particles().front().remainingLifetime;
    Engine::RunFor(0.5f, kStep);
    EXPECT_EQ(ps->particleCount(), live);
    EXPECT_FLOAT_EQ(ps->particles().front().remainingLifetime, remaining);

    // Play after Pause carries on with the particles already there: 0.2 s at 50 per second adds
    // about 10 to them.
    ps->Play();  // resumes
    Engine::RunFor(0.2f, kStep);
    EXPECT_GT(ps->particleCount(), live);

    ps->Stop();
    // An explicit Stop reports stopped at once, even with live particles, whereas a system that
    // reaches the end of its duration still reports playing until the last one dies.
    EXPECT_TRUE(ps->isStopped());
    int atStop = ps->particleCount();
    Engine::RunFor(0.2f, kStep);
    EXPECT_EQ(ps->particleCount(), atStop) << "no more emission, the live ones stay";
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems) {
    ParticleSystem* parent = Quiet("parent");
    ParticleSystem* child = Quiet("child", parent->gameObject());
    // The false leaves children out; Play() and Stop() without arguments include them.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_TRUE(child->isStopped());
}

TEST_F(ParticleTest, SimulateFromTheStartThenPlayRestartsTheEffect) {
    ParticleSystem* ps = Quiet();
    ps->emission().bursts = {{0, 4}};
    ps->Play();
    Engine::RunFor(1.0f, kStep);
    ps->Emit(3);
    // By default Simulate starts over: the burst's particles and the three emitted by hand go, the
    // time returns to 0 and the system is left paused. The next Play therefore fires the burst at
    // 0 again, giving 4.
    ps->Simulate(0);  // rewind
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FLOAT_EQ(ps->time(), 0);
    ps->Play();
    Engine::Tick(kStep);
    EXPECT_EQ(ps->particleCount(), 4);
    // The false as third argument continues from the current time instead of rewinding, so one
    // tick of 0.02 plus 0.5 gives 0.52.
    ps->Simulate(0.5f, true, false);
    EXPECT_NEAR(ps->time(), 0.5f + kStep, 1e-3f);
}

TEST_F(ParticleTest, LiveParticlesCanBeReadAndWritten) {
    ParticleSystem* ps = Quiet();
    ps->main().maxParticles = 10;
    ps->Emit(25);
    EXPECT_EQ(ps->particleCount(), 10) << "capped at maxParticles";

    // The buffer is as large as maxParticles, so it can hold every live particle and n is the full
    // count.
    std::vector<Particle> buffer(ps->main().maxParticles);
    int n = ps->GetParticles(buffer);
    ASSERT_EQ(n, 10);
    for (int i = 0; i < n; ++i) buffer[static_cast<size_t>(i)].position = Vector3::zero();
    buffer[0].remainingLifetime = 0;  // written back dead: dropped
    ps->SetParticles(buffer, n);
    EXPECT_EQ(ps->particleCount(), 9);
    for (const Particle& p : ps->particles()) EXPECT_EQ(p.position, Vector3::zero());

    // The overload with a pointer and a count fills no more than the count: 3 of the 9 left.
    Particle few[3];
    EXPECT_EQ(ps->GetParticles(few, 3), 3);
}

TEST_F(ParticleTest, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
    for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
        ParticleSystem* ps = Quiet();
        ps->shape().enabled = false;
        ps->main().startSpeed = 0;
        ps->main().simulationSpace = space;
        ps->Emit(1);
        // The particle was born at the origin with no speed, so only the object moves. A local
        // particle goes along and is seen at x = 5, while a world one stays at 0.
        ps->transform()->SetPosition({5, 0, 0});
        float x = ps->WorldPosition(ps->particles().front()).x;
        EXPECT_FLOAT_EQ(x, space == ParticleSystemSimulationSpace::Local ? 5.0f : 0.0f) << EnumName(space);
    }
}

TEST_F(ParticleTest, ColourOverLifetimeTintsTheStartColour) {
    ParticleSystem* ps = Quiet();
    ps->main().startColor = Color(1, 1, 1, 1);
    ps->main().startLifetime = 1;
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color = Gradient::Between(Color(1, 1, 1, 1), Color(1, 0, 0, 0));
    ps->Emit(1);
    // Half of the 1 s lifetime puts the gradient midway between white and transparent red, (1,
    // 0.5, 0.5, 0.5), and multiplying by the white start colour leaves that unchanged.
    Engine::RunFor(0.5f, kStep);
    EXPECT_EQ(ps->CurrentColor(ps->particles().front()), Color(1, 0.5f, 0.5f, 0.5f));
}

TEST_F(ParticleTest, SettingsSurviveACopy) {
    ParticleSystem* ps = Quiet();
    ps->main().duration = 2.5f;
    ps->main().startSize = ParticleRange(0.5f, 1.5f);
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    ps->emission().bursts = {{0.25f, 12}};
    ps->shape().shapeType = ParticleSystemShapeType::Sphere;
    // playOnAwake was turned off on the source, so the copy has to take that setting over before
    // it awakes, or it would start playing here.
    auto* copy = Instantiate(ps->gameObject())->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->main().duration, 2.5f);
    EXPECT_FLOAT_EQ(copy->main().startSize.min, 0.5f);
    EXPECT_FLOAT_EQ(copy->main().startSize.max, 1.5f);
    EXPECT_FALSE(copy->main().loop);
    EXPECT_TRUE(copy->isStopped()) << "no play on awake";
    ASSERT_EQ(copy->emission().bursts.size(), 1u);
    EXPECT_EQ(copy->emission().bursts[0].count, 12);
    EXPECT_EQ(copy->shape().shapeType, ParticleSystemShapeType::Sphere);
}

}  // namespace
