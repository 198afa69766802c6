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

// Rec. 601 luminance of a pixel, its alpha kept.
Color32 Gray(Color32 c) {
    const int l = (299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000;
    const auto v = static_cast<uint8_t>(l);
    return Color32{v, v, v, c.a};
}

// How strongly a tilt of the surface lights the water: a tilt of 1 (slopes 0.5 away from flat) or more
// turns it white one way and black the other.
constexpr float kWaterLight = 1.5f;

// A ripple slope pixel drawn as water: red and green hold the slopes along x and y, 128 (0.5) being flat.
// The tilt towards the light lerps `water` towards white, the tilt away from it towards black; the water's
// alpha is kept. A fully transparent pixel is a surface not yet touched: plain water.
Color32 Water(Color32 slope, Color32 water) {
    if (slope.a == 0) return water;
    const float tilt = static_cast<float>((slope.r - 128) + (slope.g - 128)) / 255.0f;
    const float light = Mathf::Clamp(kWaterLight * tilt, -1.0f, 1.0f);
    auto lit = [light](uint8_t c) {
        const float v = light >= 0 ? c + (255.0f - c) * light : c * (1.0f + light);
        return static_cast<uint8_t>(Mathf::Clamp(v + 0.5f, 0.0f, 255.0f));
    };
    return Color32{lit(water.r), lit(water.g), lit(water.b), water.a};
}

Color32 Convert(const TextureCache::Look& look, Color32 c) {
    switch (look.kind) {
        case TextureCache::Look::Gray:
            return Gray(c);
        case TextureCache::Look::Water:
            return Water(c, look.water);
        case TextureCache::Look::Plain:
            break;
    }
    return c;
}

SDL_Texture* FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, TextureCache::Look look = {}) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    if (look.kind != TextureCache::Look::Plain && SDL_LockSurface(rgba) == 0) {
        // RGBA32 is the bytes R, G, B, A in memory order, as Color32 is.
        for (int y = 0; y < rgba->h; ++y) {
            auto* row = reinterpret_cast<Color32*>(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) row[x] = Convert(look, row[x]);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    SDL_FreeSurface(rgba);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto* entries : {&mEntries, &mGrayEntries, &mWaterEntries}) {
        for (auto& [id, entry] : *entries)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        entries->clear();
    }
    for (auto& [path, texture] : mFiles)
        if (texture) SDL_DestroyTexture(texture);
    mFiles.clear();
    if (mWhite) SDL_DestroyTexture(mWhite);
    mWhite = nullptr;
    if (mDisc) SDL_DestroyTexture(mDisc);
    mDisc = nullptr;
}

void TextureCache::Prune() {
    for (auto* entries : {&mEntries, &mGrayEntries, &mWaterEntries}) {
        for (auto it = entries->begin(); it != entries->end();) {
            if (!it->second.asset) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = entries->erase(it);
            } else {
                ++it;
            }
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

SDL_Texture* TextureCache::Upload(const Texture2D& texture, Look look) {
    SDL_Texture* out = nullptr;
    if (texture.hasPixels()) {
        // Run-time pixels are stored bottom row first; SDL wants the top row first.
        const int w = texture.width(), h = texture.height();
        std::vector<Color32> pixels = texture.GetPixels32();
        std::vector<Color32> flipped(pixels.size());
        for (int y = 0; y < h; ++y)
            std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * w, w,
                        flipped.begin() + static_cast<ptrdiff_t>(h - 1 - y) * w);
        if (look.kind != Look::Plain)
            for (Color32& c : flipped) c = Convert(look, c);
        out = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (out) {
            SDL_UpdateTexture(out, nullptr, flipped.data(), w * 4);
            SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
        }
    } else if (!texture.fileBytes().empty()) {
        const auto& bytes = texture.fileBytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        out = FromSurface(mRenderer, rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr, look);
    }
    if (out)
        SDL_SetTextureScaleMode(
            out, texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return out;
}

SDL_Texture* TextureCache::Get(const Texture2D* texture) { return Lookup(mEntries, texture, {}); }

SDL_Texture* TextureCache::GetGray(const Texture2D* texture) {
    return Lookup(mGrayEntries, texture, {Look::Gray, {}});
}

SDL_Texture* TextureCache::GetWater(const Texture2D* texture, Color32 water) {
    return Lookup(mWaterEntries, texture, {Look::Water, water});
}

SDL_Texture* TextureCache::Lookup(std::unordered_map<int64_t, Entry>& entries, const Texture2D* texture,
                                  Look look) {
    if (!texture || !mRenderer) return nullptr;
    Entry& entry = entries[texture->GetInstanceID()];
    if (entry.asset.get() != texture) {
        // A new texture (or a recycled id): start over.
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = Entry{};
        entry.asset = Ref<Texture2D>(const_cast<Texture2D*>(texture));
    }
    const bool waterChanged = entry.water.r != look.water.r || entry.water.g != look.water.g ||
                              entry.water.b != look.water.b || entry.water.a != look.water.a;
    if (!entry.uploaded || entry.version != texture->version() || waterChanged) {
        // A failed upload is tried again only when the texture (or the water colour) changes.
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = Upload(*texture, look);
        entry.version = texture->version();
        entry.water = look.water;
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
