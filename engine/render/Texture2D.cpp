/*
 * Keeps a texture's size, its optional pixel store and the PNG bytes it came from in step, without
 * decoding any image. Loading a PNG checks only the header, while textures made by size get a
 * store of transparent black. Pixel access treats the store as rows of width entries, so a store
 * that is not empty must hold exactly width x height of them. Writing pixels does not raise the
 * version, so Apply must follow a batch of writes, whereas LoadImage raises it itself.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace engine {

ENGINE_REGISTER_TYPE(Texture2D) {
    t.Property<FilterMode>(
        "filterMode", [](const Texture2D& x) { return x.filterMode(); },
        [](Texture2D& x, FilterMode v) { x.SetFilterMode(v); });
    t.Property<TextureWrapMode>(
        "wrapMode", [](const Texture2D& x) { return x.wrapMode(); },
        [](Texture2D& x, TextureWrapMode v) { x.SetWrapMode(v); });
}

namespace {

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// Does no bounds check, so at + 3 must lie inside the vector. Bytes are widened before shifting
// because 0x80 or more shifted by 24 does not fit a signed int. Example: 00 00 01 00 gives 256.
uint32_t ReadBigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | static_cast<uint32_t>(b[at + 3]);
}

std::string FileName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// PNG files become textures; sprites of the same files are made by the sprite loader.
const bool kPngLoader = [] {
    Resources::RegisterLoader(Texture2D::StaticType(), {".png"},
                              [](const std::string& path, const std::vector<uint8_t>& bytes) -> Object* {
                                  auto texture = Texture2D::FromPng(path, bytes);
                                  if (texture) texture->SetResourcePath(path);
                                  return texture.release();
                              });
    return true;
}();

}  // namespace

Texture2D::Texture2D(int width, int height) { Resize(width, height, false); }

Texture2D* Texture2D::Create(int width, int height) {
    auto texture = std::make_unique<Texture2D>(width, height);
    Texture2D* raw = texture.get();
    Resources::Adopt(std::move(texture));
    return raw;
}

std::unique_ptr<Texture2D> Texture2D::FromPng(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto texture = std::make_unique<Texture2D>();
    texture->SetName(FileName(name));
    std::string error;
    int w = 0, h = 0;
    if (!ReadPngSize(bytes, w, h, &error)) {
        Log::Format(LogLevel::Error, "texture '", name, "': ", error);
        return nullptr;
    }
    // The pixel store stays empty here, so hasPixels is false until something writes to the
    // texture.
    texture->mWidth = w;
    texture->mHeight = h;
    texture->mFileBytes = bytes;
    return texture;
}

// Width and height are written only after the last check passes, so a failed call leaves the
// caller's values as they were.
bool Texture2D::ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    // Signature (8), then the IHDR chunk: length (4), type (4), width (4), height (4), depth, colour
    // type, compression, filter, interlace (1 each).
    if (bytes.size() < 8 + 8 + 13) return fail("not a PNG file (too short)");
    // The length check above guarantees 29 bytes, which covers the fixed offsets read from here
    // on, the highest being 25.
    if (!std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        return fail("not a PNG file (bad signature)");
    // The chunk length sits at offset 8 and its type at 12 to 15; IHDR data is 13 bytes long in
    // the PNG standard.
    if (ReadBigEndian32(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' ||
        bytes[15] != 'R')
        return fail("broken PNG file (no IHDR chunk first)");
    uint32_t w = ReadBigEndian32(bytes, 16), h = ReadBigEndian32(bytes, 20);
    // The upper limit is the largest 32-bit int, so the casts below cannot turn negative.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu)
        return fail("broken PNG file (bad image size)");
    uint8_t depth = bytes[24], colourType = bytes[25];
    bool depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    bool typeOk = colourType == 0 || colourType == 2 || colourType == 3 || colourType == 4 || colourType == 6;
    if (!depthOk || !typeOk) return fail("broken PNG file (bad bit depth or colour type)");
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& png) {
    std::string error;
    int w = 0, h = 0;
    if (!ReadPngSize(png, w, h, &error)) {
        Log::Format(LogLevel::Error, "texture '", name(), "': LoadImage: ", error);
        return false;
    }
    mWidth = w;
    mHeight = h;
    // Old pixels would no longer match the new size, and GetPixel would index them with the wrong
    // width.
    mPixels.clear();
    mFileBytes = png;
    ++mVersion;
    return true;
}

// keepPixels holds on to the store only if it already has as many entries as the new size needs:
// going from 4 x 4 to 8 x 4 needs 32 instead of 16, so everything becomes transparent black. The
// factors are widened before multiplying because their product can overflow int.
void Texture2D::Resize(int width, int height, bool keepPixels) {
    mWidth = std::max(1, width);
    mHeight = std::max(1, height);
    if (!keepPixels || mPixels.size() != static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight))
        mPixels.assign(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), Color32{0, 0, 0, 0});
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    if (mPixels.empty()) {
        Log::Format(LogLevel::Error, "texture '", name(), "' holds no pixels to read");
        return out;
    }
    out.reserve(mPixels.size());
    for (Color32 c : mPixels) out.push_back(ToColor(c));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (mPixels.empty()) Log::Format(LogLevel::Error, "texture '", name(), "' holds no pixels to read");
    return mPixels;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (mPixels.empty()) return Color::clear();
    x = Mathf::Clamp(x, 0, mWidth - 1);
    y = Mathf::Clamp(y, 0, mHeight - 1);
    // Entries run row by row: on a texture 4 wide, x 1 and y 2 read entry 9.
    return ToColor(mPixels[static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x)]);
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    size_t expected = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
    if (pixels.size() != expected) {
        Log::Format(LogLevel::Error, "texture '", name(), "': SetPixels got ", pixels.size(), " colours for ",
                    mWidth, " x ", mHeight, " pixels");
        return;
    }
    // This also gives a texture without pixels its store, sized from width and height.
    mPixels.resize(expected);
    for (size_t i = 0; i < expected; ++i) mPixels[i] = Color32::From(pixels[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    size_t expected = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
    if (pixels.size() != expected) {
        Log::Format(LogLevel::Error, "texture '", name(), "': SetPixels32 got ", pixels.size(),
                    " colours for ", mWidth, " x ", mHeight, " pixels");
        return;
    }
    mPixels = pixels;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    // This must come before the index is built: a negative coordinate cast to size_t would become
    // huge.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
    // Textures from PNG files start without pixels, and the index below needs a full store.
    if (mPixels.empty()) Resize(mWidth, mHeight, false);
    mPixels[static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x)] =
        Color32::From(color);
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    RenderTexture* from = RenderTexture::active();
    if (!from) {
        Log::Format(LogLevel::Error, "texture '", name(), "': ReadPixels without an active render texture");
        return;
    }
    const std::vector<Color32>& src = from->readBack();
    if (src.empty()) {
        Log::Format(LogLevel::Warning, "texture '", name(), "': render texture '", from->name(),
                    "' has nothing read back yet");
        return;
    }
    if (mPixels.empty()) Resize(mWidth, mHeight, false);
    // Flooring rounds towards minus infinity, where a plain cast rounds towards zero: -0.5 becomes
    // -1, not 0. A width or height below 1 copies nothing.
    int sx0 = static_cast<int>(std::floor(source.x)), sy0 = static_cast<int>(std::floor(source.y));
    int w = static_cast<int>(std::floor(source.width)), h = static_cast<int>(std::floor(source.height));
    for (int row = 0; row < h; ++row) {
        int sy = sy0 + row, dy = destY + row;
        if (sy < 0 || sy >= from->height() || dy < 0 || dy >= mHeight) continue;
        for (int col = 0; col < w; ++col) {
            int sx = sx0 + col, dx = destX + col;
            // Skipped columns do not shift the rest: with source x -2, width 4 and destX 0,
            // columns 0 and 1 are dropped and source pixels 0 and 1 land at 2 and 3.
            if (sx < 0 || sx >= from->width() || dx < 0 || dx >= mWidth) continue;
            mPixels[static_cast<size_t>(dy) * static_cast<size_t>(mWidth) + static_cast<size_t>(dx)] =
                src[static_cast<size_t>(sy) * static_cast<size_t>(from->width()) + static_cast<size_t>(sx)];
        }
    }
}

}  // namespace engine
