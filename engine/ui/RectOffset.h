#pragma once
// Padding of a layout group: distances from its rectangle's edges to its children, in canvas units.
#include "engine/core/Serialize.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    static void Reflect(RecordBuilder<RectOffset>& r) {
        r.Field("left", &RectOffset::left);
        r.Field("right", &RectOffset::right);
        r.Field("top", &RectOffset::top);
        r.Field("bottom", &RectOffset::bottom);
    }
};

}  // namespace engine
