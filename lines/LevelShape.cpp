/*
 * Gives the object a sprite renderer showing a generated white sprite, which the renderer's colour
 * tints. Shapes of the same kind share one sprite, so size, colour and order are set on the
 * renderer and the sprite stays unchanged.
 */
#include "lines/LevelShape.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

ENGINE_REGISTER_TYPE(LevelShape) {
    t.Field("shape", &LevelShape::shape);
    t.Field("size", &LevelShape::size);
    t.Field("color", &LevelShape::color);
    t.Field("sortingOrder", &LevelShape::sortingOrder);
}

namespace {
constexpr int kPixels = 64;

// One shared sprite per kind, one world unit across; made once per engine run.
Sprite* SpriteOf(LevelShapeKind kind) {
    static Ref<Sprite> cache[2];
    Ref<Sprite>& slot = cache[kind == LevelShapeKind::Disc ? 1 : 0];
    if (slot) return slot.get();
    Texture2D* texture = Texture2D::Create(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y)
        for (int x = 0; x < kPixels; ++x) {
            float a = 1;
            if (kind == LevelShapeKind::Disc) {
                // Offset of the pixel's centre from the texture's centre, as a fraction of its
                // width: about -0.492 for x = 0.
                const float dx = (static_cast<float>(x) + 0.5f) / kPixels - 0.5f;
                const float dy = (static_cast<float>(y) + 0.5f) / kPixels - 0.5f;
                const float d = std::sqrt(dx * dx + dy * dy) * kPixels;
                // Opacity falls from 1 to 0 over the last pixel before the rim, which smooths the
                // edge: a distance of 30 pixels gives 1, 31.5 gives 0.5 and 33 gives 0.
                a = Mathf::Clamp01(kPixels * 0.5f - d);
            }
            texture->SetPixel(x, y, {1, 1, 1, a});
        }
    texture->Apply();
    // 64 pixels at 64 pixels per unit make the sprite one unit wide, so the renderer's size is
    // directly in world units.
    slot = Sprite::Create(texture, Rect(0, 0, kPixels, kPixels), {0.5f, 0.5f}, kPixels);
    return slot.get();
}
}  // namespace

void LevelShape::Awake() {
    SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<SpriteRenderer>();
    renderer->SetSprite(SpriteOf(shape));
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize(size);
    renderer->SetColor(color);
    renderer->SetSortingOrder(sortingOrder);
}
