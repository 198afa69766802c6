/*
 * Forwards the engine's pointer and selection events to replaceable callbacks, passing the object
 * the listener sits on. The event handlers and Update go through Call, which ignores an empty
 * callback.
 */
#include "framework/EventTriggerListener.h"

#include "engine/ui/EventSystem.h"

ENGINE_REGISTER_TYPE(EventTriggerListener) {}

// Reuses a listener already present, so callers asking for the same object share one set of
// callbacks, and assigning one replaces the earlier.
EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Call(const VoidDelegate& callback) {
    // A copy: the callback may replace itself or destroy this object.
    if (VoidDelegate fn = callback) fn(gameObject());
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) { Call(onEnter); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) { Call(onExit); }
void EventTriggerListener::OnPointerDown(engine::PointerEventData&) { Call(onDown); }
void EventTriggerListener::OnPointerUp(engine::PointerEventData&) { Call(onUp); }
void EventTriggerListener::OnPointerClick(engine::PointerEventData&) { Call(onClick); }
void EventTriggerListener::OnSelect() { Call(onSelect); }

void EventTriggerListener::Update() {
    // The callback is tested first, so the selection is looked up only when someone listens.
    if (onUpdateSelect && engine::EventSystem::currentSelectedGameObject() == gameObject())
        Call(onUpdateSelect);
}
