#pragma once
// A clickable control: a click (press and release over it with the left button) runs onClick's calls
// and listeners in order, unless the button or a canvas group above it is not interactable.
#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable)
public:
    SceneEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button from code (same checks as a pointer click).
    void Press();
};

}  // namespace engine
