#pragma once
// The pointer and selection event interfaces a component implements to hear from the event system. A
// press, click, drag or scroll goes to the first object up the hierarchy from the hit that has a handler
// of that kind; enter and exit go to every object the pointer enters or leaves.
namespace engine {

class PointerEventData;

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};

struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
// Told when a press lands on a drag handler, before any drag begins (e.g. to stop inertia).
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// A drag released over this object.
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect() = 0;
};

}  // namespace engine
