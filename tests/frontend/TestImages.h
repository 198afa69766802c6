#pragma once
// PNG file bytes made on the fly for front-end tests (SDL draws the pixels, SDL2_image encodes them).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>
#include <vector>

// The PNG of a `width` x `height` image whose pixel (x, y), top row first, is `pixel(x, y)`.
inline std::vector<uint8_t> MakePng(int width, int height,
                                    const std::function<SDL_Color(int x, int y)>& pixel) {
    std::vector<uint8_t> out;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return out;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const SDL_Color c = pixel(x, y);
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    // Encode into a growing memory buffer.
    std::vector<uint8_t> buffer(static_cast<size_t>(width * height * 4 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (rw && IMG_SavePNG_RW(surface, rw, 0) == 0) {
        const Sint64 size = SDL_RWtell(rw);
        if (size > 0) out.assign(buffer.begin(), buffer.begin() + size);
    }
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}
