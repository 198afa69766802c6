#pragma once
// Makes a UI object draggable by the pointer; pressing it brings it in front of its siblings.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class UIWindow : public engine::Behaviour, public engine::IDragHandler, public engine::IPointerDownHandler {
    ENGINE_TYPE(UIWindow, engine::Behaviour)
public:
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};
