#pragma once
// Grows its object by 0.25 of its scale per OnMergeTrigger, with an elastic one-second tween.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class MergeSomethingTool : public engine::Behaviour {
    ENGINE_TYPE(MergeSomethingTool, engine::Behaviour)
public:
    void Start() override;
    void OnMergeTrigger();
    float CurrentScale() const { return currentScale; }

private:
    float currentScale = 1;
    engine::Tween scaleTween;
};
