#pragma once
// An invisible wind zone: every physics step it pushes the body of each object with its target tag that
// stays inside.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Contact2DListener.h"
#include "lines/LinesEnums.h"

class Wind : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(Wind, engine::Behaviour)
public:
    TagType TargetTag = TagType::Rock;
    engine::Vector3 AddForceValue;
    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};
