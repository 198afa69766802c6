#pragma once
// A pointer fed directly with Press/MoveTo/Release (screen pixels, origin bottom-left), for tests and
// embedders. Once fed (until Engine::Reset) the event system reads it instead of the input module. A
// press and a release between two frames both reach the next frame (a tap).
#include "engine/core/Math.h"

namespace engine {

// What happened to the pointer since the previous frame.
struct PointerFrame {
    Vector2 position;
    bool pressed = false;   // went down since the last frame
    bool released = false;  // went up since the last frame
    bool held = false;      // down now
    Vector2 scrollDelta;
    int pointerId = 0;
    // False before the pointer is known and once a touch has ended (nothing is under it any more).
    bool present = false;
};

class PointerSource {
public:
    static void MoveTo(Vector2 position);
    static void Press(Vector2 position);
    static void Release(Vector2 position);
    static void Release();
    // Press and release at `position` before the next frame.
    static void Tap(Vector2 position);
    static void Scroll(Vector2 delta);

    // True once anything fed the pointer since the last Reset.
    static bool fed() { return sFed; }
    // The state for this frame without consuming it.
    static PointerFrame Peek() { return sFrame; }
    // The state for this frame; clears the per-frame flags for the next one.
    static PointerFrame Consume();
    static void Reset();

private:
    static inline PointerFrame sFrame;
    static inline bool sFed = false;
};

}  // namespace engine
