/*
 * Copies the live particles into a buffer, moves them towards the zero vector and writes them
 * back. Awake must find the emitter and size the buffer before Update can work.
 */
#include "lines/fxcone.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

ENGINE_REGISTER_TYPE(fxcone) {
    t.Field("target", &fxcone::target);
    t.Field("speed", &fxcone::speed);
    t.Operation("Play", &fxcone::Play);
}

void fxcone::Awake() {
    emitter = GetComponent<ParticleSystem>();
    if (ParticleSystem* e = emitter.get()) particleBuffer.resize(static_cast<size_t>(std::max(0, e->main().maxParticles)));
}

void fxcone::Update() {
    ParticleSystem* e = emitter.get();
    if (!target || !e || !e->isPlaying()) return;
    particleCount = e->GetParticles(particleBuffer);
    // The share applies per frame, not per second: at 0.1, a distance of 10 becomes 9 and then
    // 8.1.
    const float t = std::clamp(speed, 0.0f, 1.0f);
    for (int i = 0; i < particleCount; ++i) {
        Particle& p = particleBuffer[static_cast<size_t>(i)];
        p.position = p.position + (Vector3() - p.position) * t;
    }
    e->SetParticles(particleBuffer, particleCount);
}

void fxcone::Play() {
    // Leaves a system that is not stopped alone.
    if (ParticleSystem* e = emitter.get(); e && e->isStopped()) e->Play(true);
}
