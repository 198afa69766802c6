#pragma once
// A particle effect as state and a small CPU simulation: it emits particles over time and in bursts from
// a simple shape, moves them each frame (scaled time times the simulation speed) and retires them when
// their lifetime runs out. The front-end draws the live particles; game code may read and write them.
// Particle positions are in the system's own space (Local) or in world space (World).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include <nlohmann/json.hpp>

#include "engine/core/Serialize.h"
#include "engine/render/Gradient.h"

namespace engine {

ENGINE_ENUM(ParticleSystemSimulationSpace, int, Local = 0, World = 1)
ENGINE_ENUM(ParticleSystemStopAction, int, None = 0, Disable = 1, Destroy = 2, Callback = 3)
ENGINE_ENUM(ParticleSystemStopBehavior, int, StopEmittingAndClear = 0, StopEmitting = 1)
ENGINE_ENUM(ParticleSystemShapeType, int, Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Circle = 10)

// A start value: a constant, or a random value between two constants. Written as 5 or [2, 5].
struct ParticleRange {
    float min = 0;
    float max = 0;
    ParticleRange() = default;
    ParticleRange(float constant) : min(constant), max(constant) {}
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    // `random01` in 0..1 picks the value between the two ends.
    float Evaluate(float random01) const { return min + (max - min) * random01; }
};

template <>
struct Serializer<ParticleRange> {
    static nlohmann::json Write(const ParticleRange& v, WriteContext&) {
        if (v.min == v.max) return v.min;
        return {v.min, v.max};
    }
    static void Read(ParticleRange& v, const nlohmann::json& j, ReadContext& ctx) {
        if (j.is_number())
            v = ParticleRange(j.get<float>());
        else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
            v = ParticleRange(j[0].get<float>(), j[1].get<float>());
        else
            ReportBadValue(j, "number or [min, max]", ctx);
    }
};

// One live particle.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor = Color::white();
    float startSize = 1;
    float rotation = 0;  // degrees
    float startLifetime = 1;
    float remainingLifetime = 1;
    // Seconds since the particle was born.
    float age() const { return startLifetime - remainingLifetime; }
};

struct ParticleMainModule {
    float duration = 5;
    bool loop = true;
    ParticleRange startDelay{0};
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleRange startRotation{0};
    Color startColor = Color::white();
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    static void Reflect(RecordBuilder<ParticleMainModule>& r);
};

struct ParticleBurst {
    float time = 0;
    int count = 30;
    static void Reflect(RecordBuilder<ParticleBurst>& r) {
        r.Field("time", &ParticleBurst::time);
        r.Field("count", &ParticleBurst::count);
    }
};

struct ParticleEmissionModule {
    bool enabled = true;
    // Particles per second while the system plays.
    ParticleRange rateOverTime{10};
    std::vector<ParticleBurst> bursts;
    static void Reflect(RecordBuilder<ParticleEmissionModule>& r);
};

// Where particles are born and which way they fly, in the system's own space.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25;                // cone: spread of the directions at the rim, degrees
    float radius = 1;                // sphere, hemisphere, cone base and circle
    Vector3 scale = Vector3::one();  // box size
    static void Reflect(RecordBuilder<ParticleShapeModule>& r);
};

struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
    static void Reflect(RecordBuilder<ParticleColorOverLifetimeModule>& r) {
        r.Field("enabled", &ParticleColorOverLifetimeModule::enabled);
        r.Field("color", &ParticleColorOverLifetimeModule::color);
    }
};

class ParticleSystem : public Behaviour {
    ENGINE_TYPE(ParticleSystem, Behaviour)
public:
    ParticleMainModule& main() { return mMain; }
    const ParticleMainModule& main() const { return mMain; }
    ParticleEmissionModule& emission() { return mEmission; }
    ParticleShapeModule& shape() { return mShape; }
    ParticleColorOverLifetimeModule& colorOverLifetime() { return mColorOverLifetime; }

    // Starts (from time 0) or resumes a paused system; children too by default. A playing system
    // goes on as it is.
    void Play(bool withChildren = true);
    // Stops emitting; with StopEmittingAndClear the live particles go too, otherwise they live out.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes emission and particles until Play.
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Advances `t` seconds at once (in fixed steps when `fixedTimeStep`), from the start when `restart`,
    // and leaves the system paused there.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits `count` particles now, whatever the state (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return mState == State::Playing; }
    bool isPaused() const { return mState == State::Paused; }
    bool isStopped() const { return mState == State::Stopped; }
    // Playing and still inside its duration (or looping).
    bool isEmitting() const { return mState == State::Playing && mEmitting; }
    // Seconds into the current cycle.
    float time() const { return mTime; }
    void SetTime(float t) { mTime = Mathf::Clamp(t, 0.0f, mMain.duration); }
    int particleCount() const { return static_cast<int>(mParticles.size()); }

    // Copies up to buffer.size() (or `size`) live particles; returns how many were copied.
    int GetParticles(std::vector<Particle>& buffer) const;
    int GetParticles(Particle* buffer, int size) const;
    // Replaces the live particles with the first `size` given; those without lifetime left are dropped.
    void SetParticles(const std::vector<Particle>& particles, int size = -1);
    void SetParticles(const Particle* particles, int size);
    const std::vector<Particle>& particles() const { return mParticles; }
    // A particle's colour now: its start colour times the colour-over-lifetime gradient.
    Color CurrentColor(const Particle& p) const;
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    uint32_t randomSeed() const { return mRandomSeed; }
    void SetRandomSeed(uint32_t seed);
    // Runs with the Callback stop action once the system has stopped and its last particle is gone.
    Action<>& stopped() { return mStopped; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One simulation step of `dt` seconds (what each frame does with its scaled time).
    void Advance(float dt);

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Restart();
    void EmitOne();
    void EmitOverTime(float dt);
    void FinishIfDone();
    float Random01();

    ParticleMainModule mMain;
    ParticleEmissionModule mEmission;
    ParticleShapeModule mShape;
    ParticleColorOverLifetimeModule mColorOverLifetime;
    uint32_t mRandomSeed = 0;
    bool mUseAutoRandomSeed = true;

    State mState = State::Stopped;
    bool mEmitting = false;
    bool mStopActionPending = false;
    float mTime = 0;
    float mDelayLeft = 0;
    float mEmitCarry = 0;
    uint32_t mRandomState = 0;
    std::vector<Particle> mParticles;
    Action<> mStopped;
};

}  // namespace engine
