/*
 * Turns a left click or a direct Press into onClick, provided the button is active, enabled and
 * interactable at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REGISTER_TYPE(Button) {
    t.Field("onClick", &Button::onClick);
    t.Operation("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
