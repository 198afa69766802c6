#pragma once
// A texture: its size, sampling state and, when made at run time or written to, its RGBA8 pixels (row 0
// is the bottom row). Textures loaded from PNG files know their size from the file header and keep the
// file bytes; the front-end decodes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {

ENGINE_ENUM(FilterMode, int, Point = 0, Bilinear = 1, Trilinear = 2)
ENGINE_ENUM(TextureWrapMode, int, Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3)

class Texture2D : public Asset {
    ENGINE_TYPE(Texture2D, Asset)
public:
    Texture2D() = default;
    // A run-time texture of `width` x `height` transparent black pixels (sizes below 1 become 1).
    Texture2D(int width, int height);

    // A run-time texture owned by the resource cache (alive until the engine resets).
    static Texture2D* Create(int width, int height);
    // A texture made from PNG file bytes, owned by the caller; nullptr (logged) when they are no PNG.
    static std::unique_ptr<Texture2D> FromPng(const std::string& name, const std::vector<uint8_t>& bytes);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Vector2 texelSize() const {
        return {1.0f / static_cast<float>(mWidth), 1.0f / static_cast<float>(mHeight)};
    }

    FilterMode filterMode() const { return mFilterMode; }
    void SetFilterMode(FilterMode mode) { mFilterMode = mode; }
    TextureWrapMode wrapMode() const { return mWrapMode; }
    void SetWrapMode(TextureWrapMode mode) { mWrapMode = mode; }

    // Pixels are held for run-time textures and for any texture once it has been written to.
    bool hasPixels() const { return !mPixels.empty(); }
    // All pixels, row by row from the bottom; empty (logged) when the texture holds none.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Out-of-range coordinates are clamped; transparent black when the texture holds no pixels.
    Color GetPixel(int x, int y) const;
    // `pixels` must hold width x height entries; anything else is refused with a logged error.
    void SetPixels(const std::vector<Color>& pixels);
    void SetPixels32(const std::vector<Color32>& pixels);
    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, Color color);
    // Marks written pixels for upload: the front-end re-uploads whenever `version` changes.
    void Apply() { ++mVersion; }
    uint64_t version() const { return mVersion; }
    // Copies `source` (pixels of the active render texture's read-back, origin bottom-left) to
    // (destX, destY) of this texture. Parts outside either texture are skipped.
    void ReadPixels(Rect source, int destX, int destY);

    // Replaces the texture with a PNG image: the size comes from the header, the pixels are dropped
    // (the front-end decodes the kept bytes). False (logged) and unchanged when `png` is no PNG.
    bool LoadImage(const std::vector<uint8_t>& png);
    // The PNG file the texture came from (empty for run-time textures).
    const std::vector<uint8_t>& fileBytes() const { return mFileBytes; }

    // Reads width and height from a PNG signature and IHDR chunk without decoding the image.
    static bool ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height,
                            std::string* error = nullptr);

protected:
    void Resize(int width, int height, bool keepPixels);
    std::vector<Color32>& pixelStore() { return mPixels; }

private:
    int mWidth = 1;
    int mHeight = 1;
    FilterMode mFilterMode = FilterMode::Bilinear;
    TextureWrapMode mWrapMode = TextureWrapMode::Repeat;
    std::vector<Color32> mPixels;
    std::vector<uint8_t> mFileBytes;
    uint64_t mVersion = 0;
};

}  // namespace engine
