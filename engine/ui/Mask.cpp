/*
 * Turns the object's rectangle into a screen clip area and a hit test, both gated by MaskEnabled,
 * which looks the graphic and rectangle up afresh on each call.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

ENGINE_REGISTER_TYPE(Mask) { t.Field("showMaskGraphic", &Mask::mShowMaskGraphic); }

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }
RectTransform* Mask::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

bool Mask::MaskEnabled() const { return isActiveAndEnabled() && graphic() && rectTransform(); }

bool Mask::GetClipRect(Rect& screenRect) const {
    // Leaves screenRect untouched.
    if (!MaskEnabled()) return false;
    screenRect = RectTransformUtility::ScreenRect(rectTransform());
    return true;
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    // A mask that does not apply must let hits through, hence true here where GetClipRect returns
    // false.
    if (!MaskEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

}  // namespace engine
