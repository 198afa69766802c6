#pragma once
// SDL textures of one renderer for the runtime's Texture2D assets: PNG-backed textures are decoded with
// SDL2_image from their file bytes, run-time textures are uploaded from their pixels (again whenever their
// version changes). Entries of destroyed textures are dropped by Prune. Also a 1 x 1 white texture for
// flat colours and a soft disc for
// particles.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The SDL texture of `texture`; nullptr for a null texture or one that cannot be decoded (logged
    // once).
    SDL_Texture* Get(const Texture2D* texture);
    // The same texture with each pixel's colour replaced by its luminance (alpha kept), for grey drawing.
    SDL_Texture* GetGray(const Texture2D* texture);
    // The texture read as the slopes of a rippling surface (red and green 0.5 = flat) and drawn as water:
    // each pixel is `water` brightened where the surface tilts one way and darkened where it tilts the
    // other; flat pixels and fully transparent ones (a surface not yet touched) are `water` itself.
    // Cached per texture version and water colour.
    SDL_Texture* GetWater(const Texture2D* texture, Color32 water);
    // A PNG file read directly (tools and debugging), cached by path; nullptr (logged once) on failure.
    SDL_Texture* GetFile(const std::string& path);
    SDL_Texture* White();
    // A white disc with a soft edge (particles).
    SDL_Texture* Disc();

    // Drops the textures of destroyed assets.
    void Prune();
    void Clear();
    size_t size() const { return mEntries.size() + mGrayEntries.size() + mWaterEntries.size(); }

    // How the pixels of a texture are turned before upload.
    struct Look {
        enum Kind { Plain, Gray, Water } kind = Plain;
        Color32 water;  // Water only
    };

private:
    struct Entry {
        Ref<Texture2D> asset;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        Color32 water;
        bool uploaded = false;
    };
    SDL_Texture* Upload(const Texture2D& texture, Look look);
    SDL_Texture* Lookup(std::unordered_map<int64_t, Entry>& entries, const Texture2D* texture, Look look);

    SDL_Renderer* mRenderer;
    std::unordered_map<int64_t, Entry> mEntries;
    std::unordered_map<int64_t, Entry> mGrayEntries;
    std::unordered_map<int64_t, Entry> mWaterEntries;
    std::unordered_map<std::string, SDL_Texture*> mFiles;
    SDL_Texture* mWhite = nullptr;
    SDL_Texture* mDisc = nullptr;
};

}  // namespace engine
