/*
 * Insets the rectangle by the padding, then uses it as a screen clip area and as a hit test.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/ComponentCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(RectMask2D) { t.Field("padding", &RectMask2D::mPadding); }

RectTransform* RectMask2D::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

bool RectMask2D::GetClipRect(Rect& screenRect) const {
    RectTransform* rt = rectTransform();
    if (!isActiveAndEnabled() || !rt) return false;
    // The padded rectangle's corners through the same mapping as the rectangle.
    Rect r = rt->rect();
    // A rectangle from -50 to 50 in x with padding.x 10 and padding.z 20 becomes -40 to 30.
    r = Rect::MinMax(r.xMin() + mPadding.x, r.yMin() + mPadding.y, r.xMax() - mPadding.z,
                     r.yMax() - mPadding.w);
    const Matrix4x4 m = rt->localToScreenMatrix();
    const Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    Vector2 lo, hi;
    // All four corners are needed because rotation can make any of them the extreme; the first
    // seeds both bounds. A rotated mask therefore yields its enclosing upright box.
    for (int i = 0; i < 4; ++i) {
        const Vector3 s = m.MultiplyPoint3x4(corners[i]);
        lo = i == 0 ? Vector2(s.x, s.y) : Vector2::Min(lo, {s.x, s.y});
        hi = i == 0 ? Vector2(s.x, s.y) : Vector2::Max(hi, {s.x, s.y});
    }
    screenRect = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    return true;
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    // An inactive mask filters nothing, so every point passes.
    if (!isActiveAndEnabled() || !rectTransform()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera,
                                                              mPadding);
}

}  // namespace engine
