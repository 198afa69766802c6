#pragma once
// Base of the guide's steps (the guide form's direct children): DelExcute tells the guide the step is
// done; a DelayTime above 0 shows the step that many seconds after the previous one ended.
#include <functional>

#include "engine/core/Component.h"

class MMOGuideStep : public engine::Behaviour {
    ENGINE_TYPE(MMOGuideStep, engine::Behaviour)
public:
    std::function<void()> DelExcute;
    float DelayTime = -1;
};
