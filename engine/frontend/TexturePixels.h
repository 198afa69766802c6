#pragma once
// Decoded pixels of textures on the CPU side, for reading single pixels: the UI's alpha hit test of
// images (installed as Image's alpha sampler while the front-end is open). PNG-backed textures are
// decoded once with SDL2_image; run-time textures are read from their own pixels.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Texture2D;

class TexturePixels {
public:
    // Alpha (0..1) at pixel (x, y) of `texture`, rows counted from the bottom; coordinates are clamped.
    // 1 when the texture cannot be decoded, so that hits are never lost to a broken file.
    float AlphaAt(const Texture2D& texture, int x, int y);
    // Forgets the pixels of textures that are gone.
    void Prune();
    void Clear() { mDecoded.clear(); }

private:
    struct Decoded {
        Ref<Texture2D> texture;
        uint64_t version = 0;
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;  // top row first
        bool ok = false;
    };
    std::unordered_map<int64_t, Decoded> mDecoded;
};

}  // namespace engine
