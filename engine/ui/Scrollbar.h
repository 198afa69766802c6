#pragma once
// A bar with a handle whose position is a value 0..1 and whose length is `size` (the visible fraction of
// what it scrolls). Dragging the handle moves the value; a press on the track beside the handle steps it
// by `size` towards the press. The handle's anchors follow the value within its parent (the track).
#include "engine/core/SceneEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

ENGINE_ENUM(ScrollbarDirection, int, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ENGINE_TYPE(Scrollbar, Selectable)
public:
    SceneEvent<float> onValueChanged;

    RectTransform* handleRect() const { return mHandleRect.get(); }
    void SetHandleRect(RectTransform* r);
    ScrollbarDirection direction() const { return mDirection; }
    void SetDirection(ScrollbarDirection d);
    // 0..1; snapped to numberOfSteps when that is above 1.
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return mSize; }
    void SetSize(float s);
    int numberOfSteps() const { return mNumberOfSteps; }
    void SetNumberOfSteps(int n);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;

private:
    int axis() const;
    bool reversed() const;
    RectTransform* container() const;
    bool MayDrag(const PointerEventData& eventData) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    Ref<RectTransform> mHandleRect;
    ScrollbarDirection mDirection = ScrollbarDirection::LeftToRight;
    float mValue = 0.0f;
    float mSize = 0.2f;
    int mNumberOfSteps = 0;
    Vector2 mDragOffset;
};

}  // namespace engine
