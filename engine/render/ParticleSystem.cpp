/*
 * Runs a CPU particle simulation driven by a small state machine. Each frame Update passes scaled
 * time to Advance, which ages and moves the live particles, drops expired ones, lets EmitOverTime
 * add new ones and ends in FinishIfDone, which settles the state and runs the stop action. The
 * state and mEmitting are separate: a stopped system still moves its remaining particles, and a
 * playing one may have ceased to emit. Random choices share one generator per system, so the order
 * and number of draws shape the result.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void ParticleMainModule::Reflect(RecordBuilder<ParticleMainModule>& r) {
    r.Field("duration", &ParticleMainModule::duration);
    r.Field("loop", &ParticleMainModule::loop);
    r.Field("startDelay", &ParticleMainModule::startDelay);
    r.Field("startLifetime", &ParticleMainModule::startLifetime);
    r.Field("startSpeed", &ParticleMainModule::startSpeed);
    r.Field("startSize", &ParticleMainModule::startSize);
    r.Field("startRotation", &ParticleMainModule::startRotation);
    r.Field("startColor", &ParticleMainModule::startColor);
    r.Field("gravityModifier", &ParticleMainModule::gravityModifier);
    r.Field("simulationSpace", &ParticleMainModule::simulationSpace);
    r.Field("simulationSpeed", &ParticleMainModule::simulationSpeed);
    r.Field("playOnAwake", &ParticleMainModule::playOnAwake);
    r.Field("maxParticles", &ParticleMainModule::maxParticles);
    r.Field("stopAction", &ParticleMainModule::stopAction);
}

void ParticleEmissionModule::Reflect(RecordBuilder<ParticleEmissionModule>& r) {
    r.Field("enabled", &ParticleEmissionModule::enabled);
    r.Field("rateOverTime", &ParticleEmissionModule::rateOverTime);
    r.Field("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Reflect(RecordBuilder<ParticleShapeModule>& r) {
    r.Field("enabled", &ParticleShapeModule::enabled);
    r.Field("shapeType", &ParticleShapeModule::shapeType);
    r.Field("angle", &ParticleShapeModule::angle);
    r.Field("radius", &ParticleShapeModule::radius);
    r.Field("scale", &ParticleShapeModule::scale);
}

ENGINE_REGISTER_TYPE(ParticleSystem) {
    t.Field("main", &ParticleSystem::mMain);
    t.Field("emission", &ParticleSystem::mEmission);
    t.Field("shape", &ParticleSystem::mShape);
    t.Field("colorOverLifetime", &ParticleSystem::mColorOverLifetime);
    t.Field("randomSeed", &ParticleSystem::mRandomSeed);
    t.Field("useAutoRandomSeed", &ParticleSystem::mUseAutoRandomSeed);
    t.Operation("Emit", &ParticleSystem::Emit);
}

namespace {

constexpr float kGravity = 9.81f;
// Lower bound on a cycle's length. With a duration of 0 a looping system would take steps of 0 in
// EmitOverTime and never use up its time.
constexpr float kMinDuration = 0.05f;

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

// Zero is a fixed point of the shifts, so a zero state is replaced by a nonzero constant first.
float ParticleSystem::Random01() {
    // xorshift32: cheap, and the same sequence for the same seed.
    uint32_t x = mRandomState ? mRandomState : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    mRandomState = x;
    // The top 24 bits fit a float exactly, so the result stays below 1: the largest is 16777215 /
    // 16777216.
    return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    mRandomSeed = seed;
    mUseAutoRandomSeed = false;
    // Takes effect at once; Restart loads the same seed again, so later plays repeat.
    mRandomState = seed;
}

void ParticleSystem::Restart() {
    mState = State::Playing;
    mEmitting = true;
    mStopActionPending = false;
    mTime = 0;
    mEmitCarry = 0;
    if (mUseAutoRandomSeed) {
        // A new sequence per play, derived from the object so runs repeat exactly.
        mRandomState = static_cast<uint32_t>(static_cast<uint64_t>(GetInstanceID()) * 2654435761u) ^
                       (mRandomState + 0x6D2B79F5u);
    } else {
        mRandomState = mRandomSeed;
    }
    // Drawn after seeding, so the delay belongs to the seeded sequence. It is waited out once per
    // start, not once per cycle.
    mDelayLeft = std::max(0.0f, mMain.startDelay.Evaluate(Random01()));
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (ps->mState == State::Paused)
            ps->mState = State::Playing;
        else if (ps->mState == State::Stopped)
            ps->Restart();
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        bool wasRunning = ps->mState != State::Stopped;
        ps->mState = State::Stopped;
        ps->mEmitting = false;
        ps->mTime = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->mParticles.clear();
        // Armed only when the state really changes, so stopping a stopped system again does not
        // repeat its action.
        if (wasRunning) ps->mStopActionPending = true;
    }
    // A second pass, so each target is already stopped when the first stop action runs. Systems
    // with live particles finish later, from Advance.
    for (ParticleSystem* ps : Targets(withChildren)) ps->FinishIfDone();
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren))
        if (ps->mState != State::Stopped || !ps->mParticles.empty()) ps->mState = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) ps->mParticles.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        if (restart) {
            ps->mParticles.clear();
            ps->Restart();
        } else if (ps->mState == State::Stopped) {
            ps->Restart();
        } else {
            // Advance ignores a paused system, so it has to play while being stepped.
            ps->mState = State::Playing;
        }
        float left = std::max(0.0f, t);
        float step = fixedTimeStep ? Time::fixedDeltaTime() : left;
        // With t 0.05 and a fixed step of 0.02 this runs 0.02, 0.02 and 0.01. The tolerance drops
        // rounding residue, and a step of 0 ends the loop.
        while (left > 1e-6f && step > 0) {
            float dt = std::min(step, left);
            ps->Advance(dt);
            left -= dt;
        }
        if (ps->mState == State::Playing) ps->mState = State::Paused;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(mParticles.size()) >= std::max(0, mMain.maxParticles)) return;
    Vector3 pos, dir = Vector3::forward();
    if (mShape.enabled) {
        float r = std::max(0.0f, mShape.radius);
        switch (mShape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                // A uniform z with a uniform angle spreads directions evenly over the sphere; s is
                // the radius of its slice at that height.
                float z = Random01() * 2 - 1, a = Random01() * 2 * Mathf::PI;
                float s = std::sqrt(std::max(0.0f, 1 - z * z));
                dir = {s * std::cos(a), s * std::sin(a), z};
                if (mShape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root fills the volume evenly: a draw of 0.125 gives half the radius,
                // which encloses an eighth of the volume.
                pos = dir * (r * std::cbrt(Random01()));
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // The square root spreads points evenly over the disc. A draw of 0.25 gives f 0.5,
                // so with angle 25 the particle starts halfway out and tilts 12.5 degrees.
                float a = Random01() * 2 * Mathf::PI, f = std::sqrt(Random01());
                Vector3 rim(std::cos(a), std::sin(a), 0);
                pos = rim * (r * f);
                // Directions spread from straight ahead at the centre to `angle` at the rim.
                float spread = Mathf::Clamp(mShape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad * f;
                dir = (rim * std::sin(spread) + Vector3::forward() * std::cos(spread)).normalized();
                break;
            }
            case ParticleSystemShapeType::Box:
                pos = {(Random01() - 0.5f) * mShape.scale.x, (Random01() - 0.5f) * mShape.scale.y,
                       (Random01() - 0.5f) * mShape.scale.z};
                break;
            case ParticleSystemShapeType::Circle: {
                float a = Random01() * 2 * Mathf::PI;
                dir = {std::cos(a), std::sin(a), 0};
                pos = dir * (r * std::sqrt(Random01()));
                break;
            }
        }
    }
    Particle p;
    p.startLifetime = mMain.startLifetime.Evaluate(Random01());
    // Written as a negation so that NaN is refused as well.
    if (!(p.startLifetime > 0)) return;
    p.remainingLifetime = p.startLifetime;
    p.startSize = mMain.startSize.Evaluate(Random01());
    p.rotation = mMain.startRotation.Evaluate(Random01());
    p.startColor = mMain.startColor;
    Vector3 velocity = dir * mMain.startSpeed.Evaluate(Random01());
    Transform* t = transform();
    // World particles are converted once at birth and no longer follow the object; local ones stay
    // in its space until WorldPosition converts them.
    if (mMain.simulationSpace == ParticleSystemSimulationSpace::World && t) {
        pos = t->TransformPoint(pos);
        velocity = t->TransformDirection(velocity);
    }
    p.position = pos;
    p.velocity = velocity;
    mParticles.push_back(p);
}

// Splits dt at the end of the delay and at each cycle end. With duration 5 and mTime 4.9, a dt of
// 0.3 covers 4.9 to 5, then 0 to 0.2 of the next cycle.
void ParticleSystem::EmitOverTime(float dt) {
    float duration = std::max(mMain.duration, kMinDuration);
    float remaining = dt;
    while (remaining > 0 && mEmitting) {
        if (mDelayLeft > 0) {
            float used = std::min(remaining, mDelayLeft);
            mDelayLeft -= used;
            remaining -= used;
            continue;
        }
        float step = std::min(remaining, duration - mTime);
        float from = mTime, to = mTime + step;
        if (mEmission.enabled && step > 0) {
            // Bursts fire when the cycle's clock passes their time, [from, to).
            for (const ParticleBurst& b : mEmission.bursts)
                if (b.time >= from && b.time < to) Emit(b.count);
            // Fractions carry over: rate 10 at steps of 0.016 adds 0.16 each time, so the seventh
            // step reaches 1.12, emits one and keeps 0.12. The tolerance counts 0.99995 as a whole
            // particle, and the clamp then keeps the carry from going negative.
            mEmitCarry += std::max(0.0f, mEmission.rateOverTime.Evaluate(Random01())) * step;
            int n = static_cast<int>(std::floor(mEmitCarry + 1e-4f));
            mEmitCarry = std::max(0.0f, mEmitCarry - static_cast<float>(n));
            Emit(n);
        }
        mTime = to;
        remaining -= step;
        if (mTime >= duration - 1e-6f) {
            if (mMain.loop) {
                mTime = 0;
            } else {
                mTime = duration;
                // The state stays Playing until the last particle dies; FinishIfDone then stops
                // the system.
                mEmitting = false;
                mStopActionPending = true;
            }
        }
    }
}

void ParticleSystem::Advance(float dt) {
    if (mState == State::Paused || !(dt > 0)) return;
    Vector3 gravity(0, -kGravity * mMain.gravityModifier, 0);
    Transform* t = transform();
    // Local particles move in the object's space, so world down has to be expressed in that space.
    if (mMain.simulationSpace == ParticleSystemSimulationSpace::Local && t)
        gravity = t->InverseTransformDirection(gravity);
    for (Particle& p : mParticles) {
        p.remainingLifetime -= dt;
        // Velocity changes before position uses it: from rest, dt 0.1 and modifier 1 give a speed
        // of -0.981 and a move of -0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(mParticles, [](const Particle& p) { return p.remainingLifetime <= 1e-6f; });
    // Emission follows the move, so new particles keep their birth position and full lifetime for
    // this step.
    if (mState == State::Playing && mEmitting) EmitOverTime(dt);
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (mEmitting || !mParticles.empty()) return;
    if (mState == State::Playing) mState = State::Stopped;
    if (mState != State::Stopped || !mStopActionPending) return;
    // Cleared first, so a handler that calls Stop cannot trigger the same action again.
    mStopActionPending = false;
    switch (mMain.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            if (gameObject()) gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            if (gameObject()) Object::Destroy(gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            mStopped.Invoke();
            break;
    }
}

void ParticleSystem::OnEnable() {
    if (mMain.playOnAwake && mState == State::Stopped) Play(false);
}

// Ends the run without a stop action and leaves the state Stopped, so OnEnable can start afresh.
void ParticleSystem::OnDisable() {
    mState = State::Stopped;
    mEmitting = false;
    mStopActionPending = false;
    mTime = 0;
    mParticles.clear();
}

void ParticleSystem::Update() { Advance(Time::deltaTime() * mMain.simulationSpeed); }

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    // The buffer grows but never shrinks; entries past the returned count keep their old contents.
    if (buffer.size() < mParticles.size()) buffer.resize(mParticles.size());
    std::copy(mParticles.begin(), mParticles.end(), buffer.begin());
    return particleCount();
}

int ParticleSystem::GetParticles(Particle* buffer, int size) const {
    if (!buffer || size <= 0) return 0;
    int n = std::min(size, particleCount());
    std::copy(mParticles.begin(), mParticles.begin() + n, buffer);
    return n;
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    int n =
        size < 0 ? static_cast<int>(particles.size()) : std::min(size, static_cast<int>(particles.size()));
    SetParticles(particles.data(), n);
}

void ParticleSystem::SetParticles(const Particle* particles, int size) {
    // Cleared before the checks, so null or a size of 0 empties the system.
    mParticles.clear();
    if (!particles || size <= 0) return;
    int n = std::min(size, std::max(0, mMain.maxParticles));
    for (int i = 0; i < n; ++i)
        if (particles[i].remainingLifetime > 0) mParticles.push_back(particles[i]);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!mColorOverLifetime.enabled) return p.startColor;
    // Runs from 0 at birth to 1 at death: lifetime 5 with 2 left gives 0.6. A zero lifetime counts
    // as the end instead of dividing by zero.
    float t = p.startLifetime > 0 ? p.age() / p.startLifetime : 1.0f;
    return p.startColor * mColorOverLifetime.color.Evaluate(t);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    Transform* t = transform();
    if (mMain.simulationSpace == ParticleSystemSimulationSpace::World || !t) return p.position;
    return t->TransformPoint(p.position);
}

}  // namespace engine
