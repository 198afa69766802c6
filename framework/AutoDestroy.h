#pragma once
// Removes its object a fixed time after the object's first frame (placed on effect templates).
#include "engine/core/Component.h"

class AutoDestroy : public engine::Behaviour {
    ENGINE_TYPE(AutoDestroy, engine::Behaviour)
public:
    // Seconds from the first frame to the removal.
    float destroyTime = 5.0f;

    void Start() override;
};
