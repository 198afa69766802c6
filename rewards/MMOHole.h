#pragma once
// The guide's spotlight hole: an inverted mask. Inside its rectangle neither the hole nor anything under
// it catches a touch, so a tap there reaches what lies behind the overlay; outside it the objects under
// the hole (the dimming image) are hit as usual and block the screen. The hole's object carries no
// graphic of its own: with one it would also clip its children like a plain mask.
#include "engine/ui/Mask.h"

namespace engine {
class RectTransform;
}

class MMOHole : public engine::Mask {
    ENGINE_TYPE(MMOHole, engine::Mask)
public:
    // The hole applies while its component is active and enabled.
    bool HoleEnabled() const;
    // Whether the screen point lies in the hole (false while the hole does not apply).
    bool Contains(engine::Vector2 screenPoint, engine::Camera* eventCamera) const;

    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;
};
