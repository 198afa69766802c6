#pragma once
// The few camera projections the UI needs (camera-space canvases, RectTransformUtility with a camera),
// kept in one place so that the UI depends on the render module's Camera only here. Every operation
// returns false without a usable camera; callers then take world space as screen space.
#include "engine/core/Math.h"

namespace engine {

class Camera;

class CameraBridge {
public:
    // World point to screen pixels (z: distance in front of the camera).
    static bool WorldToScreenPoint(const Camera* camera, Vector3 world, Vector3& screen);
    static bool ScreenPointToRay(const Camera* camera, Vector2 screen, Ray& ray);
    // Where a camera-space canvas lies: `distance` in front of the camera, facing the way it looks, and
    // how many world units one screen pixel spans there.
    static bool CanvasPlane(const Camera* camera, float distance, Vector3& position, Quaternion& rotation,
                            float& worldUnitsPerPixel);
};

}  // namespace engine
