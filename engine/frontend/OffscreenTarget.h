#pragma once
// An off-screen picture: a 32-bit RGBA surface with SDL's software renderer drawing into it, for
// screenshots and tests. Pixels can be read back and the picture saved as a PNG file.
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // (Re)creates the surface and its renderer at `width` x `height` pixels (kept when the size is the
    // same). Returns false, with an error logged, when SDL cannot make them.
    bool Create(int width, int height);
    void Destroy();
    bool IsValid() const { return mRenderer != nullptr; }

    SDL_Renderer* renderer() const { return mRenderer; }
    SDL_Surface* surface() const { return mSurface; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // The pixel at (x, y) from the top-left corner; transparent black outside the picture.
    Color32 ReadPixel(int x, int y) const;
    // Writes the picture as a PNG file, creating missing folders; false (and a logged error) on failure.
    bool SavePng(const std::string& path) const;

private:
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    int mWidth = 0, mHeight = 0;
};

}  // namespace engine
