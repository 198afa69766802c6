/*
 * Keeps a raw value in mValue and shows it by placing the handle's anchors inside its parent, the
 * track. Presses and drags are converted to a value along axis() and go through Set, which clamps,
 * redraws and then notifies. Readers get the value through value(), which applies the steps, so
 * the raw and the visible value can differ.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(Scrollbar) {
    t.Field("handleRect", &Scrollbar::mHandleRect);
    t.Field("direction", &Scrollbar::mDirection);
    // Value and size are clamped on this path but neither moves the handle nor notifies; Awake and
    // OnEnable bring the handle in line.
    t.Property<float>(
        "value", [](const Scrollbar& s) { return s.mValue; },
        [](Scrollbar& s, float v) { s.mValue = Mathf::Clamp01(v); });
    t.Property<float>(
        "size", [](const Scrollbar& s) { return s.mSize; },
        [](Scrollbar& s, float v) { s.mSize = Mathf::Clamp01(v); });
    t.Field("numberOfSteps", &Scrollbar::mNumberOfSteps);
    t.Field("onValueChanged", &Scrollbar::onValueChanged);
    t.Operation("SetValue", &Scrollbar::SetValue);
}

// The result indexes Vector2 directly: 0 is x, 1 is y.
int Scrollbar::axis() const {
    return mDirection == ScrollbarDirection::LeftToRight || mDirection == ScrollbarDirection::RightToLeft ? 0
                                                                                                          : 1;
}

// True where value 0 lies at the right or top end, against the direction of the coordinates.
bool Scrollbar::reversed() const {
    return mDirection == ScrollbarDirection::RightToLeft || mDirection == ScrollbarDirection::TopToBottom;
}

RectTransform* Scrollbar::container() const { return mHandleRect ? mHandleRect->parentRect() : nullptr; }

float Scrollbar::value() const {
    float v = mValue;
    // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 = 0.5. A
    // count of 0 or 1 means no snapping, which also avoids dividing by zero.
    if (mNumberOfSteps > 1) v = std::round(v * (mNumberOfSteps - 1)) / (mNumberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool sendCallback) {
    const float before = value();
    mValue = Mathf::Clamp01(v);
    const float after = value();
    UpdateVisuals();
    // Snapped values are compared, so movement within one step stays silent. The handle has
    // already moved when listeners run.
    if (sendCallback && before != after) onValueChanged.Invoke(after);
}

void Scrollbar::SetSize(float s) {
    mSize = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    mNumberOfSteps = n < 0 ? 0 : n;
    Set(mValue, true);
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    mHandleRect = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Scrollbar::SetDirection(ScrollbarDirection d) {
    mDirection = d;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = mHandleRect.get();
    if (!handle) return;
    Vector2 anchorMin = Vector2::zero(), anchorMax = Vector2::one();
    // The handle travels over the part of the track it does not cover. Value 0.5 with size 0.2
    // gives 0.4, so the anchors span 0.4 to 0.6; across the bar they stay at 0 and 1 and fill the
    // track.
    const float movement = value() * (1.0f - mSize);
    const int a = axis();
    if (reversed()) {
        // Measured from the far end: value 0.25 with size 0.2 gives 0.6 to 0.8.
        anchorMin[a] = 1.0f - movement - mSize;
        anchorMax[a] = 1.0f - movement;
    } else {
        anchorMin[a] = movement;
        anchorMax[a] = movement + mSize;
    }
    handle->SetAnchors(anchorMin, anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!MayDrag(eventData) || !mHandleRect) return;
    if (RectTransformUtility::RectangleContainsScreenPoint(mHandleRect.get(), eventData.position)) return;
    // A press on the track steps the handle one page towards it.
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(mHandleRect.get(), eventData.position,
                                                                  nullptr, local))
        return;
    // Local coordinates start at the handle's pivot, so the sign tells on which side of it the
    // press fell.
    const float coordinate = local[axis()];
    const float change = coordinate < 0 ? mSize : -mSize;
    // From value 0.5 with size 0.2, a press to the left of a LeftToRight handle gives 0.3. Set
    // clamps steps that would pass either end.
    SetValue(mValue + (reversed() ? change : -change));
}

// A drag then needs no minimum distance, and the handle follows small movements too.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData) || !container()) return;
    // The offset keeps the grabbed point of the handle under the pointer. It stays zero after a
    // press on the bare track, and the handle then centres on the pointer.
    mDragOffset = Vector2::zero();
    Vector2 local;
    // The press position is tested, since the pointer may have left the handle by the time the
    // drag begins.
    if (RectTransformUtility::RectangleContainsScreenPoint(mHandleRect.get(), eventData.pressPosition) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(mHandleRect.get(), eventData.pressPosition,
                                                                 nullptr, local))
        mDragOffset = local - mHandleRect->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData) || !container()) return;
    UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = container();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, nullptr, local))
        return;
    const Rect trackRect = track->rect();
    // From here on, positions count from the track's lower left corner.
    const Vector2 handleCenter = local - mDragOffset - trackRect.min();
    // The handle's corner: its centre less half the part of its size that comes from its anchors.
    const Vector2 handleCorner =
        handleCenter - (mHandleRect->rect().size() - mHandleRect->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = (a == 0 ? trackRect.width : trackRect.height) * (1.0f - mSize);
    // A handle as long as the track has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) return;
    // On a track 200 wide with size 0.2, 160 remains; a handle 40 wide centred at 120 has its
    // corner at 100, giving 0.625. Drags beyond the track give values outside 0..1, which Set
    // clamps.
    const float along = handleCorner[a] / remaining;
    SetValue(reversed() ? 1.0f - along : along);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
