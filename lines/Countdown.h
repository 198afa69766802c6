#pragma once
// The draw-end countdown on the line-drawing HUD: counts the level's seconds down by game time, shows
// the whole seconds left (rounded up) and sends GameEventID::TimerEnd when the end value is reached.
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class Countdown : public engine::Behaviour {
    ENGINE_TYPE(Countdown, engine::Behaviour)
public:
    static constexpr std::string_view EndText = "Countdown: time is up with remaining ";

    float remainingTime = 10;
    float endTime = 0;
    engine::Ref<engine::Text> timerText;
    bool isRunning = false;

    void Awake() override;
    void Update() override;
    void SetTimer(float value, float end);
    void StopTimer();
};
