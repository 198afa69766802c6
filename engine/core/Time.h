#pragma once
// Game time as the frame loop sets it: scaled and unscaled delta and time, time scale, fixed step and
// frame count. Inside a fixed step, deltaTime is the fixed step.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return sInFixedStep ? sFixedDeltaTime : sDeltaTime; }
    static float unscaledDeltaTime() { return sUnscaledDeltaTime; }
    static float time() { return static_cast<float>(sTime); }
    static double timeAsDouble() { return sTime; }
    static float unscaledTime() { return static_cast<float>(sUnscaledTime); }
    static double unscaledTimeAsDouble() { return sUnscaledTime; }
    static float realtimeSinceStartup() { return static_cast<float>(sUnscaledTime); }
    static float fixedDeltaTime() { return sFixedDeltaTime; }
    static void SetFixedDeltaTime(float v) { sFixedDeltaTime = v > 0 ? v : 0.02f; }
    static float fixedTime() { return static_cast<float>(sFixedTime); }
    // Largest scaled delta one frame may add (keeps a long stall from running hundreds of steps).
    static float maximumDeltaTime() { return sMaximumDeltaTime; }
    static float timeScale() { return sTimeScale; }
    static void SetTimeScale(float v) { sTimeScale = v < 0 ? 0 : v; }
    static int64_t frameCount() { return sFrameCount; }
    static bool inFixedTimeStep() { return sInFixedStep; }

private:
    friend class Engine;
    friend class World;
    static void Reset();
    static inline float sDeltaTime = 0, sUnscaledDeltaTime = 0, sFixedDeltaTime = 0.02f;
    static inline float sMaximumDeltaTime = 1.0f / 3.0f;
    static inline double sTime = 0, sUnscaledTime = 0, sFixedTime = 0;
    static inline float sTimeScale = 1;
    static inline int64_t sFrameCount = 0;
    static inline bool sInFixedStep = false;
};

// Application-wide settings of the loop.
class Application {
public:
    static int targetFrameRate() { return sTargetFrameRate; }
    static void SetTargetFrameRate(int fps) { sTargetFrameRate = fps; }
    static bool isFocused() { return sFocused; }
    static bool isPlaying() { return true; }

private:
    friend class Engine;
    friend class World;
    static inline int sTargetFrameRate = -1;
    static inline bool sFocused = true;
};

}  // namespace engine
