#pragma once
// The element icons of a magic pick: the sprites of the icon image's children, in child order.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace MagicIconSprites {
// Appends one sprite per child of icon (null where a child has no image); nothing when icon is null.
void Read(engine::Image* icon, std::vector<engine::Ref<engine::Sprite>>& out);
}
