#pragma once
// A camera's projection for one frame, from world space to back-buffer pixels: the camera's own space
// (x right, y up, z the distance in front), its screen rectangle, and the letter-box placing the screen in
// the buffer. It agrees with Camera::WorldToScreenPoint, computed once per frame rather than per point.
#include "engine/core/Math.h"
#include "engine/frontend/LetterBox.h"

namespace engine {

class Camera;

class CameraProjection {
public:
    CameraProjection(const Camera& camera, const LetterBox& box);

    // World point to the camera's own space: z is the distance in front of the camera.
    Vector3 ToView(Vector3 world) const { return mWorldToView.MultiplyPoint3x4(world); }
    // A point of the camera's own space (z > 0 for perspective cameras) to game screen points.
    Vector2 ViewToScreen(Vector3 view) const;
    Vector2 ViewToBuffer(Vector3 view) const { return mBox.ScreenToBuffer(ViewToScreen(view)); }
    // World point to buffer pixels, z the distance in front; false when a perspective camera cannot see
    // it (at or behind the near plane).
    bool WorldToBuffer(Vector3 world, Vector3& out) const;
    // Buffer pixels one world unit spans across the view at `depth`.
    float PixelsPerUnitAt(float depth) const;

    bool orthographic() const { return mOrthographic; }
    float nearClip() const { return mNear; }
    float farClip() const { return mFar; }
    Vector3 position() const { return mPosition; }
    Vector3 right() const { return mRight; }
    Vector3 up() const { return mUp; }
    Vector3 forward() const { return mForward; }
    // The camera's viewport in buffer pixels (origin top-left).
    Rect bufferRect() const { return mBufferRect; }
    const Matrix4x4& worldToView() const { return mWorldToView; }

private:
    LetterBox mBox;
    Matrix4x4 mWorldToView;
    Rect mScreenRect;
    Rect mBufferRect;
    bool mOrthographic = false;
    float mHalfHeight = 1;  // orthographic: half the height in world units; perspective: tan(fov / 2)
    float mAspect = 1;
    float mNear = 0.3f, mFar = 1000;
    Vector3 mPosition, mRight{1, 0, 0}, mUp{0, 1, 0}, mForward{0, 0, 1};
};

}  // namespace engine
