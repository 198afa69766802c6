#pragma once
// Placement of a UI object: a rectangle anchored to its parent's rectangle. The anchors (fractions of
// the parent's rectangle), the pivot (fraction of its own), the anchored position (pivot from the anchor
// reference point) and the size delta (size beyond the anchors' span) give its rectangle and its local
// position; the local position is derived, not stored. Replaces the plain Transform when added.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
    ENGINE_TYPE(RectTransform, Transform)
public:
    RectTransform() { mUI = true; }
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 v) {
        if (!(v == mAnchorMin)) ++SceneVersions::ui;
        mAnchorMin = v;
    }
    Vector2 anchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 v) {
        if (!(v == mAnchorMax)) ++SceneVersions::ui;
        mAnchorMax = v;
    }
    void SetAnchors(Vector2 min, Vector2 max) {
        if (!(min == mAnchorMin) || !(max == mAnchorMax)) ++SceneVersions::ui;
        mAnchorMin = min, mAnchorMax = max;
    }
    // Changing the pivot keeps the anchored position, so the rectangle moves around the new pivot.
    Vector2 pivot() const { return mPivot; }
    void SetPivot(Vector2 v) {
        if (!(v == mPivot)) ++SceneVersions::ui;
        mPivot = v;
    }
    Vector2 anchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) {
        if (!(v == mAnchoredPosition)) ++SceneVersions::ui;
        mAnchoredPosition = v;
    }
    Vector3 anchoredPosition3D() const {
        return {mAnchoredPosition.x, mAnchoredPosition.y, mLocalPosition.z};
    }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 v) {
        if (!(v == mSizeDelta)) ++SceneVersions::ui;
        mSizeDelta = v;
    }
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: the pivot is at (0, 0).
    Rect rect() const;
    // Corners bottom-left, top-left, top-right, bottom-right, in local and in world space.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Derived from the anchors, the parent's rectangle and the anchored position (z is kept as is).
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // rect() and localPosition() with the parent's rectangle already worked out (nullptr when the parent
    // is no RectTransform), for walks down a tree that would otherwise work out every parent again.
    Rect RectIn(const Rect* parentRect) const;
    Vector3 LocalPositionIn(const Rect* parentRect) const;
    // The parent as a RectTransform (nullptr when the parent is a plain transform or there is none).
    RectTransform* parentRect() const;
    // The parent's rectangle size; (0, 0) without a RectTransform parent.
    Vector2 parentSize() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;
    // Local space to screen pixels, through the root canvas's mapping.
    Matrix4x4 localToScreenMatrix() const;

private:
    Vector2 AnchorReferencePoint() const;

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mAnchoredPosition;
    Vector2 mSizeDelta{100.0f, 100.0f};
};

}  // namespace engine
