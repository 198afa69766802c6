#pragma once
// An endless heartbeat wobble: the object rocks between -10 and 10 degrees and breathes between 0.8 and
// 1 times its size, each half a second, back and forth, until its tweens are killed.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Transform.h"

ENGINE_ENUM(LoopAnimType, int, HeartBeat = 0)

class LoopTweenAnim : public engine::Behaviour {
    ENGINE_TYPE(LoopTweenAnim, engine::Behaviour)
public:
    LoopAnimType loopAnimType = LoopAnimType::HeartBeat;

    void Awake() override;

    static void HeartBeat(engine::Transform* target);
};
