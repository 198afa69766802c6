/*
 * Draws laid-out text through SDL, turning a glyph into a white texture when it is first needed
 * and tinting that texture on later draws. DrawLayout converts the font size to whole pixels, asks
 * Get for each glyph and draws it upright or sheared. Get answers from the map or rasterises and
 * stores a new entry, emptying the map first when it is full. The cache owns the textures, so it
 * must be cleared before its renderer is destroyed.
 */
#include "engine/frontend/GlyphCache.h"

#include <SDL.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {
// Past this many textures the cache starts again (long sessions of changing texts and sizes).
constexpr size_t kMaxEntries = 8192;

// Adding 0.5 before the cast rounds to nearest, so 0.5 gives 128; clamping first keeps the result
// within a byte.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

size_t GlyphCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.font);
    h ^= (static_cast<size_t>(k.codepoint) << 1) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<size_t>(k.size) << 40;
    return h ^ (k.bold ? 0x5bd1e995u : 0u);
}

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
    for (auto& [key, entry] : mEntries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    mEntries.clear();
}

// The returned reference lasts until the next Clear, which a later Get may trigger itself;
// inserting into the map does not move existing entries.
const GlyphCache::Entry& GlyphCache::Get(const Font& font, char32_t codepoint, int pixelSize, bool bold) {
    const Key key{&font, codepoint, pixelSize, bold};
    if (auto it = mEntries.find(key); it != mEntries.end()) return it->second;
    if (mEntries.size() >= kMaxEntries) Clear();

    Entry entry;
    RasterizedGlyph glyph = font.Rasterize(codepoint, pixelSize, bold);
    entry.width = glyph.width;
    entry.height = glyph.height;
    entry.bearingX = glyph.bearingX;
    entry.bearingY = glyph.bearingY;
    if (glyph.width > 0 && glyph.height > 0 && mRenderer) {
        // The buffer is sized from the alpha data, but the upload reads width times height pixels,
        // so the glyph needs one coverage byte per pixel.
        std::vector<uint32_t> pixels(glyph.alpha.size());
        SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = SDL_MapRGBA(format, 255, 255, 255, glyph.alpha[i]);
        SDL_FreeFormat(format);
        entry.texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          glyph.width, glyph.height);
        if (entry.texture) {
            SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), glyph.width * 4);
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Entries without a texture are stored too, so blank glyphs and failed creations are not
    // rasterised again on each draw.
    return mEntries.emplace(key, entry).first->second;
}

void GlyphCache::DrawLayout(const Font& font, const TextLayout& layout, Vector2 topLeft, float scale,
                            Color color, float slant) {
    if (!mRenderer || scale <= 0 || color.a <= 0) return;
    // Rasterising at the final size lets textures be drawn unscaled: font size 32 at scale 0.5
    // uses 16-pixel glyphs. Tiny scales would round to 0, hence the minimum.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(layout.fontSize) * scale)));
    for (const TextGlyph& g : layout.glyphs) {
        if (g.line < 0 || g.line >= static_cast<int>(layout.lines.size())) continue;
        const Entry& e = Get(font, g.codepoint, pixelSize, g.bold);
        if (!e.texture) continue;
        const Color c = g.hasColor ? Color(g.color.r, g.color.g, g.color.b, g.color.a * color.a) : color;
        if (c.a <= 0) continue;
        const float penX = topLeft.x + g.x * scale;
        const float baseline = topLeft.y + layout.lines[static_cast<size_t>(g.line)].baselineY * scale;
        // The bearings are whole pixels, so rounding the pen and baseline puts upright glyphs on
        // exact renderer pixels and keeps them sharp.
        const float left = std::round(penX) + static_cast<float>(e.bearingX);
        const float top = std::round(baseline) - static_cast<float>(e.bearingY);
        const float w = static_cast<float>(e.width), h = static_cast<float>(e.height);
        if (slant == 0) {
            SDL_FRect dst{left, top, w, h};
            SDL_SetTextureColorMod(e.texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
            SDL_SetTextureAlphaMod(e.texture, ToByte(c.a));
            SDL_RenderCopyF(mRenderer, e.texture, nullptr, &dst);
            continue;
        }
        // Sheared about the baseline: the top moves right, what hangs below moves left.
        const float topShift = slant * static_cast<float>(e.bearingY);
        // With slant 0.2, bearing 10 and height 12, the top edge moves right by 2 and the bottom
        // edge, 2 pixels below the baseline, moves left by 0.4.
        const float bottomShift = slant * (static_cast<float>(e.bearingY) - h);
        const SDL_Color vc{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        const SDL_Vertex v[4] = {{{left + topShift, top}, vc, {0, 0}},
                                 {{left + w + topShift, top}, vc, {1, 0}},
                                 {{left + w + bottomShift, top + h}, vc, {1, 1}},
                                 {{left + bottomShift, top + h}, vc, {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(e.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(e.texture, 255);
        SDL_RenderGeometry(mRenderer, e.texture, v, 4, indices, 6);
    }
}

}  // namespace engine
