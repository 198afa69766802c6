#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/ComponentCast.h"

namespace engine {

ENGINE_REGISTER_TYPE(GraphicRaycaster) {
    t.Field("ignoreReversedGraphics", &GraphicRaycaster::mIgnoreReversedGraphics);
}

bool GraphicRaycaster::Allows(const GameObject* go) {
    if (!go) return false;
    for (const auto& c : go->components())
        if (auto* r = ComponentCast<GraphicRaycaster>(c.get()); r && !r->IsDestroying() && !r->enabled()) return false;
    return true;
}

bool GraphicRaycaster::IsReversed(const Matrix4x4& m) {
    // The local z axis seen on screen: turned away when the rectangle's x and y axes wind clockwise.
    const float ax = m.At(0, 0), ay = m.At(1, 0), bx = m.At(0, 1), by = m.At(1, 1);
    return ax * by - bx * ay < 0;
}

}  // namespace engine
