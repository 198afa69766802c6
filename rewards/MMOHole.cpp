/*
 * Turns touches away inside the rectangle and accepts them outside, the reverse of a plain mask; a
 * disabled hole contains no point, so IsRaycastLocationValid then accepts every location.
 */
#include "rewards/MMOHole.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE(MMOHole) {}

bool MMOHole::HoleEnabled() const { return isActiveAndEnabled() && rectTransform(); }

bool MMOHole::Contains(engine::Vector2 screenPoint, engine::Camera* eventCamera) const {
    return HoleEnabled() && engine::RectTransformUtility::RectangleContainsScreenPoint(
                                rectTransform(), screenPoint, eventCamera);
}

bool MMOHole::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) {
    return !Contains(screenPoint, eventCamera);
}
