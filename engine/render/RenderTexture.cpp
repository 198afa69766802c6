/*
 * Keeps a render texture's size and its last read-back pixels; the version number rises with each
 * accepted store, so a reader can compare it to notice new pixels.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_TYPE(RenderTexture) {}

RenderTexture::RenderTexture(int width, int height, int depth) : mDepth(depth) {
    Resize(width, height, false);
    pixelStore().clear();  // a render texture's pixels live on the front-end
}

RenderTexture* RenderTexture::Create(int width, int height, int depth) {
    auto texture = std::make_unique<RenderTexture>(width, height, depth);
    RenderTexture* raw = texture.get();
    // Ownership moves away here, so the raw pointer is taken first.
    Resources::Adopt(std::move(texture));
    return raw;
}

bool RenderTexture::StoreReadBack(std::vector<Color32> pixels) {
    // Widened before multiplying, so large sizes do not overflow int.
    size_t expected = static_cast<size_t>(width()) * static_cast<size_t>(height());
    if (pixels.size() != expected) {
        Log::Format(LogLevel::Error, "render texture '", name(), "': read-back of ", pixels.size(),
                    " pixels for ", width(), " x ", height());
        return false;
    }
    mReadBack = std::move(pixels);
    ++mReadBackVersion;
    return true;
}

}  // namespace engine
