#pragma once
// The screen the UI is laid out for: size in pixels (origin bottom-left, y up), density and the safe
// area. The front-end sets it from the window; tests set it directly. Root canvases re-fit at once.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width() { return sWidth; }
    static int height() { return sHeight; }
    static Vector2 size() { return {static_cast<float>(sWidth), static_cast<float>(sHeight)}; }
    // Dots per inch; 0 when unknown.
    static float dpi() { return sDpi; }
    // Sizes below 1 pixel are raised to 1 (and logged).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    // The part of the screen free of notches and rounded corners, in pixels; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    // Bumped on every change, so that users can tell when to re-fit.
    static uint64_t version() { return sVersion; }
    // Back to 1080 x 1920, unknown density, no safe area (used by Engine::Reset).
    static void Reset();

private:
    static inline int sWidth = kDefaultWidth;
    static inline int sHeight = kDefaultHeight;
    static inline float sDpi = 0.0f;
    static inline bool sHasSafeArea = false;
    static inline Rect sSafeArea;
    static inline uint64_t sVersion = 0;
};

}  // namespace engine
