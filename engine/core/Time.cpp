/*
 * Restores the clock's starting values, including time scale and fixed step; sMaximumDeltaTime
 * keeps its value.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    sDeltaTime = sUnscaledDeltaTime = 0;
    sFixedDeltaTime = 0.02f;
    sTime = sUnscaledTime = sFixedTime = 0;
    sTimeScale = 1;
    sFrameCount = 0;
    sInFixedStep = false;
}

}  // namespace engine
