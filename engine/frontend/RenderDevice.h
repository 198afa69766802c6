#pragma once
// One SDL renderer (a window's or an off-screen surface's) with the textures made for it: sprite and
// run-time textures and glyphs. Textures belong to one renderer, so each renderer has its own caches.
#include "engine/frontend/GlyphCache.h"
#include "engine/frontend/TextureCache.h"

struct SDL_Renderer;

namespace engine {

class RenderDevice {
public:
    explicit RenderDevice(SDL_Renderer* renderer)
        : mRenderer(renderer), mTextures(renderer), mGlyphs(renderer) {}
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* renderer() const { return mRenderer; }
    TextureCache& textures() { return mTextures; }
    GlyphCache& glyphs() { return mGlyphs; }
    // Drops every texture (the engine reset, so the assets they came from are gone).
    void Clear() {
        mTextures.Clear();
        mGlyphs.Clear();
    }

private:
    SDL_Renderer* mRenderer;
    TextureCache mTextures;
    GlyphCache mGlyphs;
};

}  // namespace engine
