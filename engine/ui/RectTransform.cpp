/*
 * Derives a rectangle and its local position from anchors, pivot, anchored position and size
 * delta, reading the parent's rectangle each time it is asked. Nothing derived is cached, so
 * rect() climbs through the chain of RectTransform parents; RectIn and LocalPositionIn do the same
 * sums from a parent rectangle the caller supplies. Several setters advance SceneVersions::ui, the
 * shared counter of UI changes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"

namespace engine {

ENGINE_REGISTER_TYPE(RectTransform) {
    // Files place rectangles with anchoredPosition; localPosition keeps only its z here.
    t.Property<Vector3>(
        "localPosition", [](const RectTransform& r) { return Vector3(0, 0, r.mLocalPosition.z); },
        [](RectTransform& r, Vector3 p) {
            if (p.x != 0 || p.y != 0)
                Log::Format(LogLevel::Warning, "RectTransform ", r.name(),
                            ": localPosition x and y are ignored in files; use anchoredPosition");
            // Only z is taken, matching the getter, which writes x and y as 0.
            r.mLocalPosition.z = p.z;
        });
    t.Field("anchorMin", &RectTransform::mAnchorMin);
    t.Field("anchorMax", &RectTransform::mAnchorMax);
    t.Field("pivot", &RectTransform::mPivot);
    t.Field("anchoredPosition", &RectTransform::mAnchoredPosition);
    t.Field("sizeDelta", &RectTransform::mSizeDelta);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    ++SceneVersions::ui;
    mAnchoredPosition = {v.x, v.y};
    mLocalPosition.z = v.z;
}

Vector2 RectTransform::offsetMin() const { return mAnchoredPosition - Vector2::Scale(mSizeDelta, mPivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    ++SceneVersions::ui;
    // Measured before either field changes, since offsetMin() reads both. The two updates together
    // keep offsetMax in place: at position 10, size 100 and pivot 0.5, raising the min from -40 to
    // -20 gives size 80 and position 20, and the max stays 60.
    Vector2 offset = v - offsetMin();
    mSizeDelta -= offset;
    mAnchoredPosition += Vector2::Scale(offset, Vector2::one() - mPivot);
}

Vector2 RectTransform::offsetMax() const {
    return mAnchoredPosition + Vector2::Scale(mSizeDelta, Vector2::one() - mPivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    ++SceneVersions::ui;
    // The mirror of SetOffsetMin: the size grows by the offset and the position by the pivot's
    // share of it, so offsetMin stays put.
    Vector2 offset = v - offsetMax();
    mSizeDelta += offset;
    mAnchoredPosition += Vector2::Scale(offset, mPivot);
}

RectTransform* RectTransform::parentRect() const { return ComponentCast<RectTransform>(parent()); }

Vector2 RectTransform::parentSize() const {
    const RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2::zero();
}

Rect RectTransform::rect() const {
    // In a parent 400 wide, anchors 0 and 1 with a size delta of -20 give a width of 380; with
    // pivot 0.5, x is -190.
    Vector2 size = Vector2::Scale(parentSize(), mAnchorMax - mAnchorMin) + mSizeDelta;
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

Rect RectTransform::RectIn(const Rect* parentRect) const {
    const Vector2 parent = parentRect ? parentRect->size() : Vector2::zero();
    const Vector2 size = Vector2::Scale(parent, mAnchorMax - mAnchorMin) + mSizeDelta;
    return {-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
}

// Must stay in step with AnchorReferencePoint and localPosition(), or tree walks would place
// rectangles differently from single queries.
Vector3 RectTransform::LocalPositionIn(const Rect* parentRect) const {
    Vector2 p = mAnchoredPosition;
    if (parentRect) {
        const Vector2 anchor = mAnchorMin + Vector2::Scale(mAnchorMax - mAnchorMin, mPivot);
        p += Vector2{parentRect->x + parentRect->width * anchor.x, parentRect->y + parentRect->height * anchor.y};
    }
    return {p.x, p.y, mLocalPosition.z};
}

Vector2 RectTransform::AnchorReferencePoint() const {
    const RectTransform* p = parentRect();
    if (!p) return Vector2::zero();
    Rect parentRect = p->rect();
    // The reference point lies between the anchors at the pivot's fraction. With anchors 0.25 and
    // 0.75, pivot 0 and a parent from -200 to 200, it is at -100.
    Vector2 anchor = mAnchorMin + Vector2::Scale(mAnchorMax - mAnchorMin, mPivot);
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReferencePoint() + mAnchoredPosition;
    return {p.x, p.y, mLocalPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // Inverts localPosition(), so reading the position back gives p, up to rounding, while the
    // anchors and the parent's rectangle stay the same.
    const Vector2 anchored = Vector2(p.x, p.y) - AnchorReferencePoint();
    if (!(anchored == mAnchoredPosition) || p.z != mLocalPosition.z) ++SceneVersions::ui;
    mLocalPosition = p;
    mAnchoredPosition = anchored;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // The anchors' span already supplies part of the size: for 300 in a parent of 400 with anchors
    // 0.25 and 0.75, the delta is 100.
    mSizeDelta[i] = size - parentSize()[i] * (mAnchorMax[i] - mAnchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    mAnchorMin[axis] = anchor;
    mAnchorMax[axis] = anchor;
    mSizeDelta[axis] = size;
    // The position is that of the pivot, so its distance from the near side is added. Inset 10,
    // size 100 and pivot 0.5 give 60 from the left or bottom edge and -60 from the right or top.
    mAnchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - mPivot[axis]) : inset + size * mPivot[axis];
}

Canvas* RectTransform::canvas() const {
    for (GameObject* go = gameObject(); go; go = go->parent())
        for (const auto& comp : go->components())
            if (auto* c = ComponentCast<Canvas>(comp.get()); c && c->enabled() && !c->IsDestroying())
                return c;
    return nullptr;
}

Matrix4x4 RectTransform::localToScreenMatrix() const {
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    // The local-to-world matrix stands on the right so that it applies first. Without a canvas,
    // world units count as screen pixels.
    return root ? root->worldToScreenMatrix() * localToWorldMatrix() : localToWorldMatrix();
}

}  // namespace engine
