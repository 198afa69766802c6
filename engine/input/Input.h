#pragma once
// Pointer, touch and keyboard state for the current frame, read by game code. It changes only at the
// start of a frame, when the events queued through InputFeed are applied: a button or key reads "down"
// or "up" for exactly the frame of the change. The left mouse button is also reported as touch 0; a
// touch that begins and ends before one frame reads Began in that frame and Ended in the next.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // Pointer position in screen pixels, origin bottom-left (z is 0).
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Buttons 0 (left), 1 (right), 2 (middle) .. 6; others read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    // Out-of-range indices log an error and give a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or button held / gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame; Backspace adds "\b" and Return "\n".
    static const std::string& inputString();

private:
    friend class InputSystem;
    // Applies the queued events (the input system calls it first in every frame).
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
