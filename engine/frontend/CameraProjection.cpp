/*
 * Captures a camera's placement, lens and viewport once, then maps points with plain arithmetic. A
 * point goes from world to view space, is scaled to -1..1 across the viewport, becomes a screen
 * point and finally a buffer pixel through the letter-box. Later changes to the camera do not show
 * until a new projection is made.
 */
#include "engine/frontend/CameraProjection.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

CameraProjection::CameraProjection(const Camera& camera, const LetterBox& box) : mBox(box) {
    const Transform* t = camera.transform();
    if (t) {
        mPosition = t->position();
        const Quaternion r = t->rotation();
        mRight = r * Vector3::right();
        mUp = r * Vector3::up();
        mForward = r * Vector3::forward();
        // Unit scale keeps view depth in world units, whatever the transform's own scale.
        mWorldToView = Matrix4x4::TRS(mPosition, r, Vector3::one()).inverse();
    }
    mOrthographic = camera.orthographic();
    mHalfHeight =
        mOrthographic ? camera.orthographicSize() : std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    // Guards the divisions below. The negated test also catches NaN, which a plain `<=` would let
    // through.
    if (!(std::fabs(mHalfHeight) > 1e-6f)) mHalfHeight = 1e-6f;
    mAspect = camera.aspect();
    mNear = camera.nearClipPlane();
    mFar = camera.farClipPlane();
    mScreenRect = camera.pixelRect();
    // Screen y grows upwards and buffer y downwards, so the top-left corner comes from yMax.
    const Vector2 topLeft = box.ScreenToBuffer({mScreenRect.x, mScreenRect.yMax()});
    mBufferRect = Rect(topLeft.x, topLeft.y, mScreenRect.width, mScreenRect.height);
}

Vector2 CameraProjection::ViewToScreen(Vector3 v) const {
    float nx, ny;
    if (mOrthographic) {
        // With half height 5 and aspect 2, x = 5 gives 0.5, which lands at 0.75 of the viewport's
        // width.
        nx = v.x / (mHalfHeight * mAspect);
        ny = v.y / mHalfHeight;
    } else {
        const float d = std::fabs(v.z) > 1e-6f ? v.z : 1e-6f;
        nx = v.x / (d * mHalfHeight * mAspect);
        ny = v.y / (d * mHalfHeight);
    }
    return {mScreenRect.x + (nx * 0.5f + 0.5f) * mScreenRect.width,
            mScreenRect.y + (ny * 0.5f + 0.5f) * mScreenRect.height};
}

bool CameraProjection::WorldToBuffer(Vector3 world, Vector3& out) const {
    const Vector3 v = ToView(world);
    const Vector2 b = ViewToBuffer(v);
    out = {b.x, b.y, v.z};
    // The factor leaves room for rounding at the near plane. `out` is filled in even when the
    // result is false.
    return mOrthographic || v.z > mNear * 0.999f;
}

float CameraProjection::PixelsPerUnitAt(float depth) const {
    // A 720-pixel viewport with half height 5 shows 10 units, so 72 pixels each.
    if (mOrthographic) return mScreenRect.height / (2.0f * mHalfHeight);
    const float d = depth > 1e-6f ? depth : 1e-6f;
    return mScreenRect.height / (2.0f * d * mHalfHeight);
}

}  // namespace engine
