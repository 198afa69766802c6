#pragma once
// A component that decides whether a pointer at a screen point may hit the UI graphic of its own object
// or of any object below it (a tutorial overlay that lets taps through a hole, a mask, a canvas group).
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is the canvas's camera (null for overlay canvases).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine
