#pragma once
// A texture a camera renders into. The runtime keeps only its size and the last pixels the front-end
// read back from it (tests may store them too); `active` is the texture ReadPixels copies from.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Texture2D {
    ENGINE_TYPE(RenderTexture, Texture2D)
public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth = 24);
    // A render texture owned by the resource cache (alive until the engine resets).
    static RenderTexture* Create(int width, int height, int depth = 24);

    int depth() const { return mDepth; }
    // Whether the front-end has made the drawing surface; state only.
    bool IsCreated() const { return mCreated; }
    bool Create() { return mCreated = true; }
    void Release() { mCreated = false; }

    // What the front-end read back after the last drawing into this texture (origin bottom-left,
    // width x height entries); empty until something was stored.
    const std::vector<Color32>& readBack() const { return mReadBack; }
    // Stores read-back pixels; refused (logged) unless they hold width x height entries.
    bool StoreReadBack(std::vector<Color32> pixels);
    uint64_t readBackVersion() const { return mReadBackVersion; }

    static RenderTexture* active() { return sActive.get(); }
    static void SetActive(RenderTexture* texture) { sActive = Ref<RenderTexture>(texture); }

private:
    int mDepth = 24;
    bool mCreated = false;
    std::vector<Color32> mReadBack;
    uint64_t mReadBackVersion = 0;
    static inline Ref<RenderTexture> sActive;
};

}  // namespace engine
