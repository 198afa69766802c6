/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * Nothing is cached: each conversion works from the current fields, transform and target size,
 * through pixelRect and aspect. Viewport space is the hub, so the screen conversions and rays go
 * through the viewport ones.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

namespace engine {

ENGINE_REGISTER_TYPE(Camera) {
    t.Field("orthographic", &Camera::mOrthographic);
    t.Field("orthographicSize", &Camera::mOrthographicSize);
    t.Field("fieldOfView", &Camera::mFieldOfView);
    t.Field("nearClipPlane", &Camera::mNearClipPlane);
    t.Field("farClipPlane", &Camera::mFarClipPlane);
    t.Field("depth", &Camera::mDepth);
    t.Field("clearFlags", &Camera::mClearFlags);
    t.Field("backgroundColor", &Camera::mBackgroundColor);
    t.Field("cullingMask", &Camera::mCullingMask);
    t.Field("rect", &Camera::mRect);
    t.Field("targetTexture", &Camera::mTargetTexture);
}

namespace {

// Main thread only. Entries leave on disable and at destruction, so none dangles.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>();  // outlives objects that die in static teardown
    return *cameras;
}

constexpr const char* kMainCameraTag = "MainCamera";

}  // namespace

Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnEnable() {
    // The search keeps one entry per camera. Disabling and enabling again moves a camera to the
    // end, which can change what main() picks.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

// Returns a fresh list, so a caller may enable or disable cameras while walking it.
std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::main() {
    std::vector<Camera*> cameras = allCameras();
    for (Camera* c : cameras)
        if (c->CompareTag(kMainCameraTag)) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::pixelRect() const {
    float w, h;
    if (RenderTexture* target = mTargetTexture.get()) {
        w = static_cast<float>(target->width());
        h = static_cast<float>(target->height());
    } else {
        w = static_cast<float>(Screen::width());
        h = static_cast<float>(Screen::height());
    }
    // The viewport is clipped to the target, as drawing clips it.
    float x0 = Mathf::Clamp01(mRect.xMin()), y0 = Mathf::Clamp01(mRect.yMin());
    float x1 = Mathf::Clamp01(mRect.xMax()), y1 = Mathf::Clamp01(mRect.yMax());
    // With x 0.5 and width 1 on a target 800 wide, the right edge 1.5 is clipped to 1, giving
    // 400..800 and a width of 400.
    return Rect::MinMax(x0 * w, y0 * h, x1 * w, y1 * h);
}

// A viewport clipped to nothing still reports one pixel.
int Camera::pixelWidth() const { return std::max(1, Mathf::RoundToInt(pixelRect().width)); }
int Camera::pixelHeight() const { return std::max(1, Mathf::RoundToInt(pixelRect().height)); }

// An override above 0 wins, and 0 means none is set. An empty viewport gives 1 rather than a
// division by zero.
float Camera::aspect() const {
    if (mAspectOverride > 0) return mAspectOverride;
    Rect r = pixelRect();
    return r.width > 0 && r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    Transform* t = transform();
    // Scale is fixed at one so that a scaled object does not stretch the view.
    Matrix4x4 placement =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) : Matrix4x4::identity();
    // Camera space looks down -Z: flip z on the way in.
    Matrix4x4 flip;
    flip.At(2, 2) = -1;
    // The flip applies first: camera-space (0, 0, -5) becomes (0, 0, 5), five units ahead, and is
    // then placed in the world.
    return placement * flip;
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    // Size 5 with aspect 2 spans -10..10 across and -5..5 up.
    if (mOrthographic)
        return Matrix4x4::Ortho(-mOrthographicSize * a, mOrthographicSize * a, -mOrthographicSize,
                                mOrthographicSize, mNearClipPlane, mFarClipPlane);
    return Matrix4x4::Perspective(mFieldOfView, a, mNearClipPlane, mFarClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4{view.x, view.y, view.z, 1};
    // In perspective, w nears zero for a point level with the camera; dividing by 1 there keeps
    // the result finite.
    float w = std::fabs(clip.w) < 1e-12f ? 1.0f : clip.w;
    // Maps clip -1..1 to 0..1. View z is negative ahead of the camera, so the returned z is
    // positive in front and negative behind.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1, d = viewport.z;
    // Perspective half height grows with distance: 60 degrees at distance 10 gives 10 * tan(30°),
    // about 5.77. At distance 0 every viewport point falls on the camera's position, so callers
    // must pass a real z. Orthographic size ignores distance.
    float halfH = mOrthographic ? mOrthographicSize : d * std::tan(mFieldOfView * Mathf::Deg2Rad * 0.5f);
    float halfW = halfH * aspect();
    // In the camera's own placement (+Z forward) the point is (nx * halfW, ny * halfH, d).
    Transform* t = transform();
    Vector3 local(nx * halfW, ny * halfH, d);
    return t ? t->position() + t->rotation() * local : local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    // An empty viewport divides by 1 instead of 0.
    float w = r.width > 0 ? r.width : 1.0f, h = r.height > 0 ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// The z passed in is the distance ahead of the camera, not a depth-buffer value.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Takes the direction from two points one unit apart in depth, which suits both projections:
// parallel rays in orthographic, a fan in perspective. The z passed in is ignored.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, mNearClipPlane});
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, mNearClipPlane + 1.0f});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
