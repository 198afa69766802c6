/*
 * Turns drags, wheel turns and scrollbar values into positions of the content, and once a frame
 * LateUpdate adds spring or inertia and reports what changed. The work rests on mContentBounds and
 * mViewBounds, both in the view's local space: UpdateBounds has to run after a move and before
 * CalculateOffset or a normalised position is worked out. Scrollbars are linked both ways, their
 * callbacks moving the content and ReportChange writing back to them silently.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

ENGINE_REGISTER_TYPE(ScrollRect) {
    t.Field("content", &ScrollRect::mContent);
    t.Field("viewport", &ScrollRect::mViewport);
    t.Field("horizontal", &ScrollRect::mHorizontal);
    t.Field("vertical", &ScrollRect::mVertical);
    t.Field("movementType", &ScrollRect::mMovementType);
    t.Field("elasticity", &ScrollRect::mElasticity);
    t.Field("inertia", &ScrollRect::mInertia);
    t.Field("decelerationRate", &ScrollRect::mDecelerationRate);
    t.Field("scrollSensitivity", &ScrollRect::mScrollSensitivity);
    t.Field("horizontalScrollbar", &ScrollRect::mHorizontalScrollbar);
    t.Field("verticalScrollbar", &ScrollRect::mVerticalScrollbar);
    t.Operation("StopMovement", &ScrollRect::StopMovement);
}

namespace {

// A critically damped spring towards `target` (the usual game-programming form).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the elasticity is 0 or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target: it then lands exactly there with no velocity left,
    // so the spring does not swing to the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

// How far content dragged `overStretching` past its edge actually moves: less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of the stretch and approaches viewSize without reaching it. A
    // stretch of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameBounds(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace

// Looked up on each call, so a viewport set or cleared at run time counts from the next use.
RectTransform* ScrollRect::viewRect() const {
    if (mViewport) return mViewport.get();
    return ComponentCast<RectTransform>(transform());
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    // Without a view the bounds keep their last values.
    if (!view) return;
    const Rect vr = view->rect();
    mViewBounds = {Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width * 0.5f, vr.height * 0.5f, 0)};
    RectTransform* content = mContent.get();
    if (!content) {
        mContentBounds = {};
        return;
    }
    mContentBounds = RectTransformUtility::CalculateRelativeRectTransformBounds(view, content);
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector3 size = mContentBounds.size();
    Vector3 center = mContentBounds.center;
    const Vector2 pivot = content->pivot();
    // Positive on an axis where the content is smaller than the view. Padding it there means
    // CalculateOffset never meets gaps at both edges at once, beyond rounding.
    const Vector3 excess = mViewBounds.size() - size;
    if (excess.x > 0) {
        // The edge at the pivot stays put while the other side grows. Content 60 wide in a view of
        // 100 with pivot.x 0 has an excess of 40, so the centre moves right by 20 and the left
        // edge remains where it was.
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = mViewBounds.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = mViewBounds.size().y;
    }
    mContentBounds = {center, size * 0.5f};
}

// Returns the extra shift that closes the gap left at an edge once the content has moved by
// `delta`, or zero when there is none. With a view of 0..100 and content at -20..180, a delta of
// 50 puts the left edge at 30, so offset.x is -30. A disabled axis yields 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (mMovementType == ScrollRectMovementType::Unrestricted) return offset;
    Vector2 min{mContentBounds.min().x, mContentBounds.min().y};
    Vector2 max{mContentBounds.max().x, mContentBounds.max().y};
    const Vector3 viewMin = mViewBounds.min(), viewMax = mViewBounds.max();
    if (mHorizontal) {
        min.x += delta.x;
        max.x += delta.x;
        if (min.x > viewMin.x)
            offset.x = viewMin.x - min.x;
        else if (max.x < viewMax.x)
            offset.x = viewMax.x - max.x;
    }
    if (mVertical) {
        min.y += delta.y;
        max.y += delta.y;
        if (max.y < viewMax.y)
            offset.y = viewMax.y - max.y;
        else if (min.y > viewMin.y)
            offset.y = viewMin.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = mContent.get();
    if (!content) return;
    const Vector2 current = content->anchoredPosition();
    // A locked axis keeps its present coordinate, so callers may pass a position that moves on
    // both.
    if (!mHorizontal) position.x = current.x;
    if (!mVertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // The bounds must follow the move, since later steps of the same frame read them.
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() const {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = mContentBounds.size()[axis], viewSize = mViewBounds.size()[axis];
        const float contentMin = mContentBounds.min()[axis], viewMin = mViewBounds.min()[axis];
        // Content that fits has no hidden length to divide by, so the answer is one end or the
        // other. Otherwise it is the share of the hidden length lying before the view: content
        // -50..250 in a view of 0..100 gives 50 / 200 = 0.25.
        if (contentSize <= viewSize + 1e-4f)
            out[axis] = viewMin > contentMin + 1e-4f ? 1.0f : 0.0f;
        else
            out[axis] = (viewMin - contentMin) / (contentSize - viewSize);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = mContent.get();
    if (!content || !viewRect()) return;
    UpdateBounds();
    const float hidden = mContentBounds.size()[axis] - mViewBounds.size()[axis];
    // The inverse of normalizedPosition: a value of 0.25 with 200 hidden puts the content's lower
    // edge 50 before the view's. Values outside 0..1 are not clamped here and go past the edges.
    const float wantedMin = mViewBounds.min()[axis] - value * hidden;
    Vector3 local = content->localPosition();
    // The shift is measured in the view's space but added to a position in the content's parent,
    // so it fits when both share scale and axes.
    const float target = local[axis] + wantedMin - mContentBounds.min()[axis];
    // Differences up to 0.01 are ignored, which also leaves the velocity untouched.
    if (std::fabs(local[axis] - target) > 0.01f) {
        local[axis] = target;
        content->SetLocalPosition(local);
        mVelocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Content still coasting from an earlier drag stops here, before the new drag begins.
    mVelocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !mContent) return;
    UpdateBounds();
    mPointerStartLocal = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                             mPointerStartLocal);
    // OnDrag works from this pair of start points rather than from the last frame, so rubber-band
    // reductions do not add up over a long drag.
    mContentStartPosition = mContent->anchoredPosition();
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!mDragging || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !mContent) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                                  local))
        return;
    UpdateBounds();
    Vector2 position = mContentStartPosition + (local - mPointerStartLocal);
    const Vector2 offset = CalculateOffset(position - mContent->anchoredPosition());
    // At this point the content sits exactly at its edge; Elastic then gives back part of the
    // stretch. Pulled 30 past the edge of a view of 100, it shows a gap of about 14.
    position += offset;
    if (mMovementType == ScrollRectMovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, mViewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, mViewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The velocity gathered while dragging is kept, and LateUpdate carries on with it.
    mDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !mContent) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;  // the wheel turned up shows what is above
    if (mVertical && !mHorizontal) {
        // A view that scrolls along one axis takes the stronger of the two wheel directions, so a
        // sideways wheel also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (mHorizontal && !mVertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = mContent->anchoredPosition() + delta * mScrollSensitivity;
    // Elastic content may be scrolled past its edge here; LateUpdate springs it back.
    if (mMovementType == ScrollRectMovementType::Clamped)
        position += CalculateOffset(position - mContent->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = mContent.get();
    if (!content) return;
    UpdateBounds();
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0 && !mDragging && (offset != Vector2::zero() || mVelocity != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis picks its own motion, so one can spring back while the other coasts. The
            // spring starts from the current velocity, which lets coasting content run over the
            // edge and return.
            if (mMovementType == ScrollRectMovementType::Elastic && offset[axis] != 0) {
                float speed = mVelocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, mElasticity, dt);
                // Speeds under 1 unit per second become 0, so the motion ends instead of creeping
                // on.
                if (std::fabs(speed) < 1) speed = 0;
                mVelocity[axis] = speed;
            } else if (mInertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is down to 135 after one second, however many frames that took.
                mVelocity[axis] *= std::pow(mDecelerationRate, dt);
                if (std::fabs(mVelocity[axis]) < 1) mVelocity[axis] = 0;
                position[axis] += mVelocity[axis] * dt;
            } else {
                mVelocity[axis] = 0;
            }
        }
        if (mMovementType == ScrollRectMovementType::Clamped) {
            position += CalculateOffset(position - content->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && mDragging && mInertia) {
        // mPrevPosition still holds the last reported position, so this has to come before
        // ReportChange overwrites it.
        const Vector2 moved = (content->anchoredPosition() - mPrevPosition) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 s takes 20% of the new speed.
        mVelocity = Vector2::Lerp(mVelocity, moved, dt * 10);
    }
    ReportChange();
}

void ScrollRect::ReportChange() {
    RectTransform* content = mContent.get();
    if (!content) return;
    if (mHasPrevious && SameBounds(mViewBounds, mPrevViewBounds) &&
        SameBounds(mContentBounds, mPrevContentBounds) && content->anchoredPosition() == mPrevPosition)
        return;
    UpdateScrollbars(CalculateOffset(Vector2::zero()));
    const Vector2 position = normalizedPosition();
    mPrevPosition = content->anchoredPosition();
    mPrevViewBounds = mViewBounds;
    mPrevContentBounds = mContentBounds;
    mHasPrevious = true;
    // Listeners run last, after the state is stored, so a move made by one of them differs from
    // mPrevPosition and is reported by the next call.
    onValueChanged.Invoke(position);
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    const Vector2 position = normalizedPosition();
    Scrollbar* bars[2] = {mHorizontalScrollbar.get(), mVerticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float contentSize = mContentBounds.size()[axis];
        // The handle shrinks while the content is stretched past an edge: a view of 100 over
        // content of 400 gives 0.25, but 0.2 with an offset of 20.
        bar->SetSize(contentSize > 0
                         ? Mathf::Clamp01((mViewBounds.size()[axis] - std::fabs(offset[axis])) / contentSize)
                         : 1.0f);
        // A notifying call would come back through the attached listener and move the content
        // again.
        bar->SetValueWithoutNotify(position[axis]);
    }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // Detaching comes before the reference changes; afterwards the old bar could no longer be
    // reached to remove its listener.
    DetachScrollbars();
    mHorizontalScrollbar = Ref<Scrollbar>(s);
    if (isActiveAndEnabled()) AttachScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    DetachScrollbars();
    mVerticalScrollbar = Ref<Scrollbar>(s);
    if (isActiveAndEnabled()) AttachScrollbars();
}

void ScrollRect::AttachScrollbars() {
    // The flag keeps a second call from adding the same listeners twice.
    if (mScrollbarsAttached) return;
    if (Scrollbar* h = mHorizontalScrollbar.get())
        h->onValueChanged.AddListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (Scrollbar* v = mVerticalScrollbar.get())
        v->onValueChanged.AddListener(this, &ScrollRect::SetVerticalNormalizedPosition);
    mScrollbarsAttached = true;
}

void ScrollRect::DetachScrollbars() {
    if (!mScrollbarsAttached) return;
    if (Scrollbar* h = mHorizontalScrollbar.get())
        h->onValueChanged.RemoveListener(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (Scrollbar* v = mVerticalScrollbar.get())
        v->onValueChanged.RemoveListener(this, &ScrollRect::SetVerticalNormalizedPosition);
    mScrollbarsAttached = false;
}

void ScrollRect::OnEnable() {
    AttachScrollbars();
    // Makes the next LateUpdate with content report even if nothing moved, which brings the
    // scrollbars up to date.
    mHasPrevious = false;
}

void ScrollRect::OnDisable() {
    DetachScrollbars();
    // A drag cut off by disabling does not resume: OnDrag ignores events until another
    // OnBeginDrag.
    mDragging = false;
    mVelocity = Vector2::zero();
}

}  // namespace engine
