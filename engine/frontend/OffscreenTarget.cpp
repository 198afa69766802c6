/*
 * Keeps a picture in memory: the surface owns the pixels and a software renderer draws into them.
 * Create has to succeed before there is anything to draw on; ReadPixel and SavePng then flush the
 * renderer's queued drawing before they touch the surface. Destroy, or Create with another size,
 * ends the life of the pointers the accessors handed out.
 */
#include "engine/frontend/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

OffscreenTarget::~OffscreenTarget() { Destroy(); }

bool OffscreenTarget::Create(int width, int height) {
    if (mRenderer && width == mWidth && height == mHeight) return true;
    // Comes before the size check, so a refused size such as 0 x 10 leaves the target empty
    // instead of holding the earlier picture.
    Destroy();
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Format(LogLevel::Error, "off-screen picture: bad size ", width, " x ", height);
        return false;
    }
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!mSurface) {
        Log::Format(LogLevel::Error, "off-screen picture: cannot create a surface: ", SDL_GetError());
        return false;
    }
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    if (!mRenderer) {
        Log::Format(LogLevel::Error,
                    "off-screen picture: cannot create a software renderer: ", SDL_GetError());
        SDL_FreeSurface(mSurface);
        mSurface = nullptr;
        return false;
    }
    mWidth = width;
    mHeight = height;
    return true;
}

void OffscreenTarget::Destroy() {
    // The renderer goes first because it still points at the surface.
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mSurface) SDL_FreeSurface(mSurface);
    mRenderer = nullptr;
    mSurface = nullptr;
    mWidth = mHeight = 0;
}

Color32 OffscreenTarget::ReadPixel(int x, int y) const {
    Color32 out{0, 0, 0, 0};
    if (!mSurface || x < 0 || y < 0 || x >= mWidth || y >= mHeight) return out;
    if (mRenderer) SDL_RenderFlush(mRenderer);
    if (SDL_MUSTLOCK(mSurface)) SDL_LockSurface(mSurface);
    // Rows are pitch bytes apart, which can be more than width * 4: with a pitch of 40, pixel (3,
    // 2) starts at byte 2 * 40 + 3 * 4 = 92.
    const auto* row =
        static_cast<const uint8_t*>(mSurface->pixels) + static_cast<ptrdiff_t>(y) * mSurface->pitch;
    uint32_t value = 0;
    std::memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, 4);
    if (SDL_MUSTLOCK(mSurface)) SDL_UnlockSurface(mSurface);
    SDL_GetRGBA(value, mSurface->format, &out.r, &out.g, &out.b, &out.a);
    return out;
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (!mSurface) {
        Log::Error("off-screen picture: nothing to save");
        return false;
    }
    if (mRenderer) SDL_RenderFlush(mRenderer);
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // With ec this does not throw; if the folder is still missing, the save below fails and logs
    // it.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(mSurface, path.c_str()) != 0) {
        Log::Format(LogLevel::Error, "cannot write the picture ", path, ": ", IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
