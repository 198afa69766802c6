#pragma once
// Limits the UI below its object to its rectangle (less padding), without needing a graphic: elements
// outside are not hit, and the renderer clips them to GetClipRect.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class RectTransform;

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_TYPE(RectMask2D, Behaviour)
public:
    // Insets from the rectangle: left, bottom, right, top.
    Vector4 padding() const { return mPadding; }
    void SetPadding(Vector4 v) { mPadding = v; }
    RectTransform* rectTransform() const;
    // The clipping area in screen pixels; false when the mask is inactive.
    bool GetClipRect(Rect& screenRect) const;

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

private:
    Vector4 mPadding;
};

}  // namespace engine
