#pragma once
// Limits the UI below its object to the rectangle of its object's graphic: elements outside it are not
// hit, and the renderer clips them to GetClipRect. The graphic itself is drawn only with showMaskGraphic.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Graphic;
class RectTransform;

class Mask : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE(Mask, Behaviour)
public:
    bool showMaskGraphic() const { return mShowMaskGraphic; }
    void SetShowMaskGraphic(bool v) { mShowMaskGraphic = v; }
    Graphic* graphic() const;
    RectTransform* rectTransform() const;
    // Active, enabled and with a graphic to mask by.
    bool MaskEnabled() const;
    // The masked area in screen pixels; false when the mask does not apply.
    bool GetClipRect(Rect& screenRect) const;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

private:
    bool mShowMaskGraphic = true;
};

}  // namespace engine
