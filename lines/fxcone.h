#pragma once
// Pulls the live particles of the particle system on its object a share `speed` of the way to the
// system's origin every frame, while a target is set.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

class fxcone : public engine::Behaviour {
    ENGINE_TYPE(fxcone, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> target;
    float speed = 0.1f;
    void Awake() override;
    void Update() override;
    void Play();

private:
    engine::Ref<engine::ParticleSystem> emitter;
    std::vector<engine::Particle> particleBuffer;
    int particleCount = 0;
};
