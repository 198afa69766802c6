#pragma once
// An endless heartbeat wobble for any object (turning between -10 and 10 degrees and scaling between 0.8
// and 1, half a second each way); a LoopTweenAnim component runs it on its own object.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"

namespace engine {
class Transform;
}

ENGINE_ENUM(LoopAnimType, int, HeartBeat = 0)

class LoopTweenAnim : public engine::Behaviour {
    ENGINE_TYPE(LoopTweenAnim, engine::Behaviour)
public:
    LoopAnimType loopAnimType = LoopAnimType::HeartBeat;
    void Awake() override;
    static void HeartBeat(engine::Transform* target);
};
