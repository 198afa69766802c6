/*
 * Tells how opaque a texture is at a pixel, for hit testing. Run-time textures are asked directly;
 * for the others the PNG bytes are decoded and just the alpha is kept in mDecoded, under the
 * texture's instance ID, until the version changes or Prune finds the texture gone.
 */
#include "engine/frontend/TexturePixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

float TexturePixels::AlphaAt(const Texture2D& texture, int x, int y) {
    if (texture.hasPixels()) return texture.GetPixel(x, y).a;
    Decoded& d = mDecoded[texture.GetInstanceID()];
    // The pointer test catches an ID now used by another texture. The version is stored before
    // decoding, so a failed decode is logged once and not repeated on each query.
    if (d.texture.get() != &texture || d.version != texture.version()) {
        d = Decoded{};
        d.texture = Ref<Texture2D>(const_cast<Texture2D*>(&texture));
        d.version = texture.version();
        const auto& bytes = texture.fileBytes();
        SDL_RWops* rw =
            bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes the loader close rw, even on failure.
        SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (rgba) {
            d.width = rgba->w;
            d.height = rgba->h;
            d.alpha.resize(static_cast<size_t>(d.width) * static_cast<size_t>(d.height));
            for (int row = 0; row < d.height; ++row) {
                const auto* src =
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
                for (int col = 0; col < d.width; ++col)
                    d.alpha[static_cast<size_t>(row * d.width + col)] = src[col * 4 + 3];
            }
            SDL_FreeSurface(rgba);
            d.ok = true;
        } else {
            Log::Format(LogLevel::Warning, "cannot read the pixels of '", texture.name(),
                        "' for hit testing");
        }
    }
    // An unreadable picture counts as opaque, so it can still be hit.
    if (!d.ok || d.width <= 0 || d.height <= 0) return 1.0f;
    x = Mathf::Clamp(x, 0, d.width - 1);
    y = Mathf::Clamp(y, 0, d.height - 1);
    // Rows are stored top first while y counts from the bottom: with a height of 4, y = 0 reads
    // row 3.
    return d.alpha[static_cast<size_t>((d.height - 1 - y) * d.width + x)] / 255.0f;
}

void TexturePixels::Prune() {
    for (auto it = mDecoded.begin(); it != mDecoded.end();) {
        if (it->second.texture)
            ++it;
        else
            it = mDecoded.erase(it);
    }
}

}  // namespace engine
