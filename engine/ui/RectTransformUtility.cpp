/*
 * Converts between screen points and rectangles. ScreenPointToLocalPointInRectangle is the core:
 * the world-point and containment queries both go through it and fail when it fails. It chooses
 * between the root canvas's mapping, a camera ray, and plain world x and y taken as pixels.
 * ScreenRect and the relative bounds go the other way, mapping corners outwards and enclosing them
 * in an upright box.
 */
#include "engine/ui/RectTransformUtility.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/CameraBridge.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The local point (u, v, 0) that the affine `m` maps onto `screen` in x and y.
bool SolveOnPlane(const Matrix4x4& m, Vector2 screen, Vector2& local) {
    const float ax = m.At(0, 0), ay = m.At(1, 0);  // image of the local x axis
    const float bx = m.At(0, 1), by = m.At(1, 1);  // image of the local y axis
    const float px = screen.x - m.At(0, 3), py = screen.y - m.At(1, 3);
    const float det = ax * by - bx * ay;
    // The determinant vanishes when the axes map onto one line, as for a rectangle seen edge-on or
    // scaled to zero, and then no unique point exists.
    if (std::fabs(det) < 1e-12f) return false;
    // Cramer's rule. With both axes scaled by 2 and an offset of (10, 6) from the origin's image,
    // det is 4 and the result is (5, 3).
    local = {(px * by - bx * py) / det, (ax * py - px * ay) / det};
    return true;
}

bool UnderScreenSpaceCanvas(const RectTransform* rect, const Canvas*& root) {
    const Canvas* canvas = rect->canvas();
    root = canvas ? canvas->rootCanvas() : nullptr;
    return root && root->renderMode() != RenderMode::WorldSpace;
}

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Camera* camera, Vector2& localPoint) {
    if (!rect) return false;
    const Canvas* root = nullptr;
    // Under a screen-space root canvas the camera argument is ignored.
    if (UnderScreenSpaceCanvas(rect, root))
        return SolveOnPlane(root->worldToScreenMatrix() * rect->localToWorldMatrix(), screenPoint,
                            localPoint);
    Ray ray;
    if (camera && CameraBridge::ScreenPointToRay(camera, screenPoint, ray)) {
        const Vector3 normal = rect->rotation() * Vector3::back();
        const float denom = Vector3::Dot(ray.direction, normal);
        // The ray runs parallel to the rectangle's plane and has no single crossing with it.
        if (std::fabs(denom) < 1e-9f) return false;
        // The sign of the normal cancels out between the two dot products, so a rectangle is hit
        // from either side.
        const float distance = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
        // The plane lies behind the ray's origin.
        if (distance < 0) return false;
        const Vector3 local = rect->InverseTransformPoint(ray.GetPoint(distance));
        localPoint = {local.x, local.y};
        return true;
    }
    // Reached without a camera, or when the bridge yields no ray.
    return SolveOnPlane(rect->localToWorldMatrix(), screenPoint, localPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Camera* camera, Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    worldPoint = rect->TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        Camera* camera, Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect->rect();
    // The padding is applied in local space, so it scales and turns with the rectangle.
    r = Rect::MinMax(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    return r.Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 worldPoint) {
    Vector3 screen;
    if (camera && CameraBridge::WorldToScreenPoint(camera, worldPoint, screen)) return {screen.x, screen.y};
    return {worldPoint.x, worldPoint.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    if (!rect) return {};
    Vector3 corners[4];
    rect->GetLocalCorners(corners);
    const Matrix4x4 m = rect->localToScreenMatrix();
    // Inverted extremes, so the first corner replaces both bounds.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi = -lo;
    for (const Vector3& c : corners) {
        const Vector3 s = m.MultiplyPoint3x4(c);
        lo = Vector2::Min(lo, {s.x, s.y});
        hi = Vector2::Max(hi, {s.x, s.y});
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root,
                                                                  const Transform* child) {
    if (!root || !child) return {};
    // Corners go through world space into root's space, so root need not be an ancestor of child.
    const Matrix4x4 toRoot = root->worldToLocalMatrix();
    bool any = false;
    Vector3 lo, hi;
    std::vector<const GameObject*> stack{child->gameObject()};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!go) continue;
        if (const auto* rt = dynamic_cast<const RectTransform*>(go->transform())) {
            Vector3 corners[4];
            rt->GetWorldCorners(corners);
            for (const Vector3& c : corners) {
                const Vector3 p = toRoot.MultiplyPoint3x4(c);
                // The first corner seeds both bounds; starting from zero would wrongly pull root's
                // origin into the box.
                lo = any ? Vector3::Min(lo, p) : p;
                hi = any ? Vector3::Max(hi, p) : p;
                any = true;
            }
        }
        // Runs for plain transforms too, which add no corners themselves but may hold rectangles
        // below. An inactive child is skipped with its whole subtree, while the starting object
        // counts even if inactive.
        for (size_t i = 0; i < go->childCount(); ++i)
            if (go->GetChild(i)->activeSelf()) stack.push_back(go->GetChild(i));
    }
    if (!any) return {};
    // Centre and half size: corners from 0 to 10 give 5 and 5.
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace engine
