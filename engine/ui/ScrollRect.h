#pragma once
// A scrolling view: dragging moves its content inside its viewport (horizontally, vertically or both),
// clamped to the content's edges, or stretching past them and springing back (Elastic), with inertia
// after release. The normalised position (0..1 per axis, 0 at the left and bottom edges) and attached
// scrollbars follow the content; onValueChanged tells every move.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

ENGINE_ENUM(ScrollRectMovementType, int, Unrestricted = 0, Elastic = 1, Clamped = 2)

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_TYPE(ScrollRect, Behaviour)
public:
    // The normalised position after every change of it.
    Action<Vector2> onValueChanged;

    RectTransform* content() const { return mContent.get(); }
    void SetContent(RectTransform* r) { mContent = Ref<RectTransform>(r); }
    // The visible area (by default the scroll rect's own rectangle).
    RectTransform* viewport() const { return mViewport.get(); }
    void SetViewport(RectTransform* r) { mViewport = Ref<RectTransform>(r); }
    bool horizontal() const { return mHorizontal; }
    void SetHorizontal(bool v) { mHorizontal = v; }
    bool vertical() const { return mVertical; }
    void SetVertical(bool v) { mVertical = v; }
    ScrollRectMovementType movementType() const { return mMovementType; }
    void SetMovementType(ScrollRectMovementType t) { mMovementType = t; }
    // Time of the spring back of Elastic movement, seconds.
    float elasticity() const { return mElasticity; }
    void SetElasticity(float v) { mElasticity = v; }
    bool inertia() const { return mInertia; }
    void SetInertia(bool v) { mInertia = v; }
    // Fraction of the velocity kept after one second.
    float decelerationRate() const { return mDecelerationRate; }
    void SetDecelerationRate(float v) { mDecelerationRate = v; }
    float scrollSensitivity() const { return mScrollSensitivity; }
    void SetScrollSensitivity(float v) { mScrollSensitivity = v; }
    Scrollbar* horizontalScrollbar() const { return mHorizontalScrollbar.get(); }
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return mVerticalScrollbar.get(); }
    void SetVerticalScrollbar(Scrollbar* s);

    // Canvas units per second.
    Vector2 velocity() const { return mVelocity; }
    void SetVelocity(Vector2 v) { mVelocity = v; }
    void StopMovement() { mVelocity = Vector2::zero(); }
    bool dragging() const { return mDragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* viewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void ReportChange();
    void AttachScrollbars();
    void DetachScrollbars();

    Ref<RectTransform> mContent;
    Ref<RectTransform> mViewport;
    bool mHorizontal = true;
    bool mVertical = true;
    ScrollRectMovementType mMovementType = ScrollRectMovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    float mScrollSensitivity = 1.0f;
    Ref<Scrollbar> mHorizontalScrollbar;
    Ref<Scrollbar> mVerticalScrollbar;

    Vector2 mVelocity;
    bool mDragging = false;
    Vector2 mPointerStartLocal;
    Vector2 mContentStartPosition;
    // Content and view bounds in the view's local space, refreshed by UpdateBounds.
    mutable Bounds mContentBounds, mViewBounds;
    Vector2 mPrevPosition;
    Bounds mPrevContentBounds, mPrevViewBounds;
    bool mHasPrevious = false;
    bool mScrollbarsAttached = false;
};

}  // namespace engine
