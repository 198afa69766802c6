#pragma once
// Conversions between screen pixels (origin bottom-left) and UI rectangles. Rectangles under a
// screen-space canvas map through the canvas alone, so the camera argument only matters for world-space
// canvases (a ray from the camera) and for WorldToScreenPoint. Without a camera, world space is taken
// as screen space, which is what an overlay canvas's world space is.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under `screenPoint`, in the rectangle's local space; false when
    // the plane is seen edge-on or the camera's ray misses it.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Camera* camera, Vector3& worldPoint);
    // Whether `screenPoint` is inside the rectangle, shrunk by `padding` (left, bottom, right, top).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             Camera* camera = nullptr, Vector4 padding = {});
    // A world point in screen pixels through `camera`; without one, (x, y) of the point.
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 worldPoint);
    // The screen-pixel bounding box of the rectangle.
    static Rect ScreenRect(const RectTransform* rect);
    // The bounds of `child` and the rectangles below it, in `root`'s local space.
    static Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
};

}  // namespace engine
