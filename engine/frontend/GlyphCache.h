#pragma once
// Glyph textures of one renderer: each (font, character, pixel size, bold) is rasterised once with
// Font::Rasterize into a white texture whose alpha is the coverage, then tinted when drawn. Draws a
// TextLayout exactly where the layout placed its glyphs.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Font;
struct TextLayout;

class GlyphCache {
public:
    explicit GlyphCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr for glyphs without ink (spaces)
        int width = 0, height = 0;
        int bearingX = 0, bearingY = 0;
    };
    const Entry& Get(const Font& font, char32_t codepoint, int pixelSize, bool bold);

    // Draws `layout` whose rectangle's top-left corner is `topLeft` in renderer pixels, at `scale` pixels
    // per layout unit, in `color` (glyphs inside colour tags use their own colour, times color's alpha).
    // `slant` shears glyphs to the right by that fraction of their height (italic).
    void DrawLayout(const Font& font, const TextLayout& layout, Vector2 topLeft, float scale, Color color,
                    float slant = 0);

    void Clear();
    size_t size() const { return mEntries.size(); }

private:
    struct Key {
        const Font* font;
        char32_t codepoint;
        int size;
        bool bold;
        bool operator==(const Key& o) const {
            return font == o.font && codepoint == o.codepoint && size == o.size && bold == o.bold;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    SDL_Renderer* mRenderer;
    std::unordered_map<Key, Entry, KeyHash> mEntries;
};

}  // namespace engine
