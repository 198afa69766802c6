/*
 * Collects an icon's child sprites into a list that callers index by element number.
 */
#include "combat/MagicIconSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MagicIconSprites {

void Read(engine::Image* icon, std::vector<engine::Ref<engine::Sprite>>& out) {
    if (!icon) return;
    engine::Transform* t = icon->transform();
    for (size_t i = 0; i < t->childCount(); ++i) {
        auto* img = t->GetChild(i)->GetComponent<engine::Image>();
        // A child without an image still adds an entry, or later indexes would shift.
        out.emplace_back(img ? img->sprite() : nullptr);
    }
}

}  // namespace MagicIconSprites
