#include "engine/frontend/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    SDL_FreeSurface(rgba);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [id, entry] : mEntries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    mEntries.clear();
    for (auto& [path, texture] : mFiles)
        if (texture) SDL_DestroyTexture(texture);
    mFiles.clear();
    if (mWhite) SDL_DestroyTexture(mWhite);
    mWhite = nullptr;
    if (mDisc) SDL_DestroyTexture(mDisc);
    mDisc = nullptr;
}

void TextureCache::Prune() {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (!it->second.asset) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* TextureCache::White() {
    if (!mWhite && mRenderer) {
        mWhite = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (mWhite) {
            const uint32_t white = 0xFFFFFFFFu;
            SDL_UpdateTexture(mWhite, nullptr, &white, 4);
            SDL_SetTextureBlendMode(mWhite, SDL_BLENDMODE_BLEND);
        }
    }
    return mWhite;
}

SDL_Texture* TextureCache::Disc() {
    if (!mDisc && mRenderer) {
        constexpr int kSize = 32;
        std::vector<Color32> pixels(kSize * kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Solid to 70% of the radius, then fading out at the rim.
                const float a = Mathf::Clamp01((1.0f - r) / 0.3f);
                pixels[static_cast<size_t>(y * kSize + x)] =
                    Color32{255, 255, 255, static_cast<uint8_t>(a * 255.0f)};
            }
        }
        mDisc = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
        if (mDisc) {
            SDL_UpdateTexture(mDisc, nullptr, pixels.data(), kSize * 4);
            SDL_SetTextureBlendMode(mDisc, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(mDisc, SDL_ScaleModeLinear);
        }
    }
    return mDisc;
}

SDL_Texture* TextureCache::Upload(const Texture2D& texture) {
    SDL_Texture* out = nullptr;
    if (texture.hasPixels()) {
        // Run-time pixels are stored bottom row first; SDL wants the top row first.
        const int w = texture.width(), h = texture.height();
        std::vector<Color32> pixels = texture.GetPixels32();
        std::vector<Color32> flipped(pixels.size());
        for (int y = 0; y < h; ++y)
            std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * w, w,
                        flipped.begin() + static_cast<ptrdiff_t>(h - 1 - y) * w);
        out = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (out) {
            SDL_UpdateTexture(out, nullptr, flipped.data(), w * 4);
            SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
        }
    } else if (!texture.fileBytes().empty()) {
        const auto& bytes = texture.fileBytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        out = FromSurface(mRenderer, rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr);
    }
    if (out)
        SDL_SetTextureScaleMode(
            out, texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return out;
}

SDL_Texture* TextureCache::Get(const Texture2D* texture) {
    if (!texture || !mRenderer) return nullptr;
    Entry& entry = mEntries[texture->GetInstanceID()];
    if (entry.asset.get() != texture) {
        // A new texture (or a recycled id): start over.
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = Entry{};
        entry.asset = Ref<Texture2D>(const_cast<Texture2D*>(texture));
    }
    if (!entry.uploaded || entry.version != texture->version()) {
        // A failed upload is tried again only when the texture changes.
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = Upload(*texture);
        entry.version = texture->version();
        entry.uploaded = true;
        if (!entry.texture)
            Log::Format(LogLevel::Error, "cannot make a texture of '", texture->name(),
                        "': ", SDL_GetError());
    }
    return entry.texture;
}

SDL_Texture* TextureCache::GetFile(const std::string& path) {
    if (!mRenderer) return nullptr;
    if (auto it = mFiles.find(path); it != mFiles.end()) return it->second;
    SDL_Texture* texture = FromSurface(mRenderer, IMG_Load(path.c_str()));
    if (!texture) Log::Format(LogLevel::Error, "cannot load the image ", path, ": ", IMG_GetError());
    mFiles[path] = texture;
    return texture;
}

}  // namespace engine
