#pragma once
// A camera: projection (orthographic or perspective), viewport, clear state, depth order and an optional
// render texture target, with the conversions between world, viewport and screen points. The world is
// left-handed with Y up and the camera looks along its +Z; screen points are pixels with the origin at
// the bottom-left; viewport points are 0..1 across the camera's rectangle; the z of both is the distance
// in world units in front of the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

ENGINE_ENUM(CameraClearFlags, int, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

class Camera : public Behaviour {
    ENGINE_TYPE(Camera, Behaviour)
public:
    ~Camera() override;

    // The enabled camera tagged "MainCamera" (the first one enabled), else the first enabled camera, or
    // null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    bool orthographic() const { return mOrthographic; }
    void SetOrthographic(bool v) { mOrthographic = v; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float v) { mOrthographicSize = v; }
    // Vertical field of view in degrees (perspective), kept within 0.01..179.
    float fieldOfView() const { return mFieldOfView; }
    void SetFieldOfView(float v) { mFieldOfView = Mathf::Clamp(v, 0.01f, 179.0f); }
    float nearClipPlane() const { return mNearClipPlane; }
    void SetNearClipPlane(float v) { mNearClipPlane = v; }
    float farClipPlane() const { return mFarClipPlane; }
    void SetFarClipPlane(float v) { mFarClipPlane = v; }
    // Drawing order: higher depth draws later (on top).
    float depth() const { return mDepth; }
    void SetDepth(float v) { mDepth = v; }
    CameraClearFlags clearFlags() const { return mClearFlags; }
    void SetClearFlags(CameraClearFlags f) { mClearFlags = f; }
    Color backgroundColor() const { return mBackgroundColor; }
    void SetBackgroundColor(Color c) { mBackgroundColor = c; }
    int cullingMask() const { return mCullingMask; }
    void SetCullingMask(int mask) { mCullingMask = mask; }
    // Viewport rectangle in normalised target coordinates, (0, 0, 1, 1) for the whole target.
    Rect rect() const { return mRect; }
    void SetRect(Rect r) { mRect = r; }
    RenderTexture* targetTexture() const { return mTargetTexture.get(); }
    void SetTargetTexture(RenderTexture* t) { mTargetTexture = Ref<RenderTexture>(t); }

    // The viewport in pixels of the target (the render texture, else the screen).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport, unless set with SetAspect (until ResetAspect).
    float aspect() const;
    void SetAspect(float aspect) { mAspectOverride = aspect > 0 ? aspect : 0; }
    void ResetAspect() { mAspectOverride = 0; }

    // World to camera space (right-handed, looking down -Z, as graphics APIs expect), and the
    // projection to clip space (-1..1 on every axis).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through the point, pointing away from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool mOrthographic = false;
    float mOrthographicSize = 5;
    float mFieldOfView = 60;
    float mNearClipPlane = 0.3f;
    float mFarClipPlane = 1000;
    float mDepth = 0;
    CameraClearFlags mClearFlags = CameraClearFlags::Skybox;
    Color mBackgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    int mCullingMask = -1;
    Rect mRect{0, 0, 1, 1};
    Ref<RenderTexture> mTargetTexture;
    float mAspectOverride = 0;
};

}  // namespace engine
