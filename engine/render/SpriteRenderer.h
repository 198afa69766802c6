#pragma once
// Draws a sprite in the world, tinted by a colour and optionally mirrored; `size` is the drawn size in
// world units for sliced and tiled drawing.
#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

ENGINE_ENUM(SpriteDrawMode, int, Simple = 0, Sliced = 1, Tiled = 2)

class SpriteRenderer : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer)
public:
    Sprite* sprite() const { return mSprite.get(); }
    // Setting a sprite in Simple mode also sets `size` to the sprite's size.
    void SetSprite(Sprite* sprite);
    Color color() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    bool flipX() const { return mFlipX; }
    void SetFlipX(bool v) { mFlipX = v; }
    bool flipY() const { return mFlipY; }
    void SetFlipY(bool v) { mFlipY = v; }
    SpriteDrawMode drawMode() const { return mDrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { mDrawMode = mode; }
    // Drawn size in world units: the sprite's own size in Simple mode, `size` otherwise.
    Vector2 size() const;
    void SetSize(Vector2 size) { mSize = size; }

    // The sprite's rectangle (pivot and flips applied) in the transform's world placement.
    Bounds bounds() const override;

protected:
    const char* DefaultShaderName() const override { return "Sprites/Default"; }

private:
    Ref<Sprite> mSprite;
    Color mColor = Color::white();
    bool mFlipX = false;
    bool mFlipY = false;
    SpriteDrawMode mDrawMode = SpriteDrawMode::Simple;
    Vector2 mSize{1, 1};
};

}  // namespace engine
