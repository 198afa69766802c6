#pragma once
// An outline around the graphic on its object: the renderer draws it four times beneath, offset by
// (±x, ±y) of effectDistance, in effectColor.
#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
    ENGINE_TYPE(Outline, Shadow)
};

}  // namespace engine
