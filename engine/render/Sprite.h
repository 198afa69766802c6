#pragma once
// A sprite: a rectangle of a texture image (a PNG under resources/), with its pixel size, pivot and
// pixels-per-unit. The front-end loads the pixels; the runtime only keeps what layout needs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {

class Texture2D;

class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset)
public:
    // Rectangle inside the texture, in pixels.
    Rect rect() const { return mRect; }
    // Pivot in normalised sprite coordinates (0.5, 0.5 is the centre).
    Vector2 pivot() const { return mPivot; }
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    Texture2D* texture() const { return mTexture; }
    // Size in world units (pixels / pixelsPerUnit).
    Vector2 boundsSize() const { return {mRect.width / mPixelsPerUnit, mRect.height / mPixelsPerUnit}; }
    // Sliced-drawing borders in pixels: left, bottom, right, top.
    Vector4 border() const { return mBorder; }

    // A sprite owned by the resource cache (alive until the engine resets). A pixels-per-unit of 0 or
    // less becomes 100.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);
    // The sprite of a whole PNG file, with the settings of an optional `<path>.sprite.json` next to it
    // ({"rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit": n, "border": [l, b, r, t]}).
    static std::unique_ptr<Sprite> FromPng(const std::string& path, const std::vector<uint8_t>& bytes);

    Rect mRect;
    Vector2 mPivot{0.5f, 0.5f};
    float mPixelsPerUnit = 100.0f;
    Texture2D* mTexture = nullptr;
    Vector4 mBorder;
};

}  // namespace engine
