#pragma once
// What the event system tells pointer handlers: where the pointer is and was pressed, what it moved by
// this frame, which objects it entered, pressed and drags, and the raycast under it. One instance per
// pointer lives across frames; handlers may mark an event used.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
public:
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;
    int pointerId = 0;
    PointerButton button = PointerButton::Left;

    Ref<GameObject> pointerEnter;          // the object the pointer is over (the raycast hit)
    Ref<GameObject> pointerPress;          // the handler that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;       // the object hit when the press began
    Ref<GameObject> lastPress;             // the previous press, for click counting
    Ref<GameObject> pointerDrag;           // the drag handler of the current press
    std::vector<Ref<GameObject>> hovered;  // every object the pointer is inside (enter sent, exit not yet)

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a handler of the potential drag may clear it
    float clickTime = 0;           // unscaled time of the last press
    int clickCount = 0;

    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
