#pragma once
// A looping hint motion: the object moves from StartPos to EndPos in moveTime seconds, and again from the
// start, without end.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class GuideMoveAnim : public engine::Behaviour {
    ENGINE_TYPE(GuideMoveAnim, engine::Behaviour)
public:
    float moveTime = 1;
    engine::Ref<engine::Transform> StartPos;
    engine::Ref<engine::Transform> EndPos;

    void Start() override;
};
