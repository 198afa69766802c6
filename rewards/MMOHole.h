#pragma once
// The guide's spotlight hole: a mask whose pointer hit test always fails, so neither the hole nor anything
// under it catches a touch and taps reach what lies behind the overlay.
#include "engine/ui/Mask.h"

class MMOHole : public engine::Mask {
    ENGINE_TYPE(MMOHole, engine::Mask)
public:
    bool IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* eventCamera) override;
};
