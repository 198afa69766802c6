/*
 * Wraps the camera projections used by the UI behind one usability check, so callers test a single
 * result instead of the camera's state.
 */
#include "engine/ui/CameraBridge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// The height must be above zero because CanvasPlane divides by it.
bool Usable(const Camera* camera) { return camera && camera->transform() && camera->pixelHeight() > 0; }
}  // namespace

bool CameraBridge::WorldToScreenPoint(const Camera* camera, Vector3 world, Vector3& screen) {
    if (!Usable(camera)) return false;
    screen = camera->WorldToScreenPoint(world);
    return true;
}

bool CameraBridge::ScreenPointToRay(const Camera* camera, Vector2 screen, Ray& ray) {
    if (!Usable(camera)) return false;
    ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
    return true;
}

bool CameraBridge::CanvasPlane(const Camera* camera, float distance, Vector3& position, Quaternion& rotation,
                               float& worldUnitsPerPixel) {
    if (!Usable(camera)) return false;
    // A plane closer than the near plane would not be drawn; keep it just beyond.
    if (distance < camera->nearClipPlane()) distance = camera->nearClipPlane() + 0.01f;
    // The canvas takes the camera's rotation, so its plane stays square to the view.
    const Transform* t = camera->transform();
    rotation = t->rotation();
    position = t->position() + t->forward() * distance;
    // The visible height at that distance: an orthographic size of 5 gives 10 units, or 0.01 units
    // per pixel on 1000 pixels. In perspective it grows with distance.
    const float viewHeight = camera->orthographic()
                                 ? 2.0f * camera->orthographicSize()
                                 : 2.0f * distance * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    worldUnitsPerPixel = viewHeight / static_cast<float>(camera->pixelHeight());
    return worldUnitsPerPixel > 0;
}

}  // namespace engine
