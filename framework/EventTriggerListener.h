#pragma once
// A per-object pointer listener: one callback per pointer or selection event of its object (enter, exit,
// down, up, click, select, and every frame while selected), each called with the object it sits on.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

class EventTriggerListener : public engine::Behaviour,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler,
                             public engine::ISelectHandler {
    ENGINE_TYPE(EventTriggerListener, engine::Behaviour)
public:
    using VoidDelegate = std::function<void(engine::GameObject*)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    // The listener on `go`, added when it has none; nullptr for no object.
    static EventTriggerListener* Get(engine::GameObject* go);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSelect() override;
    void Update() override;

private:
    void Call(const VoidDelegate& callback);
};
