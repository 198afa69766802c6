#pragma once
// One finger on the screen as the input module reports it for a frame (screen pixels, origin
// bottom-left).
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(TouchPhase, int, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4)

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame (zero in the frame the touch began).
    Vector2 deltaPosition;
    // Seconds since the touch last changed.
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
