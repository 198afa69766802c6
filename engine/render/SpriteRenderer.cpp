/*
 * Works out how large a sprite is drawn and which world-space box it fills. size() picks the
 * sprite's own size or the stored one by draw mode; bounds() lays that size around the pivot,
 * applies the flips and transforms the corners. Without a sprite, Simple mode has size zero.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpriteRenderer) {
    t.Field("sprite", &SpriteRenderer::mSprite);
    t.Field("color", &SpriteRenderer::mColor);
    t.Field("flipX", &SpriteRenderer::mFlipX);
    t.Field("flipY", &SpriteRenderer::mFlipY);
    t.Field("drawMode", &SpriteRenderer::mDrawMode);
    t.Field("size", &SpriteRenderer::mSize);
}

void SpriteRenderer::SetSprite(Sprite* sprite) {
    mSprite = Ref<Sprite>(sprite);
    if (sprite && mDrawMode == SpriteDrawMode::Simple) mSize = sprite->boundsSize();
}

Vector2 SpriteRenderer::size() const {
    if (mDrawMode == SpriteDrawMode::Simple) return mSprite ? mSprite->boundsSize() : Vector2::zero();
    return mSize;
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    Vector2 s = size();
    Vector2 pivot = mSprite ? mSprite->pivot() : Vector2{0.5f, 0.5f};
    // Local rectangle with the pivot at the origin; a flip mirrors it about the pivot.
    float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x;
    float y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
    // With x from -0.5 to 1.5, the flip gives -1.5 to 0.5, so x0 stays the lower edge.
    if (mFlipX) {
        float lo = -x1;
        x1 = -x0;
        x0 = lo;
    }
    if (mFlipY) {
        float lo = -y1;
        y1 = -y0;
        y0 = lo;
    }
    Vector3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}};
    Bounds b;
    // The centre starts on a corner so that the box grows from the rectangle itself.
    b.center = t ? t->TransformPoint(corners[0]) : corners[0];
    for (Vector3 c : corners) b.Encapsulate(t ? t->TransformPoint(c) : c);
    return b;
}

}  // namespace engine
