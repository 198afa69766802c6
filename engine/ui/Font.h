#pragma once
// A font face read by FreeType, measured and rasterised at pixel sizes, with its glyph metrics cached per
// (size, character). It is the only place that opens font files. A font whose file cannot be read measures
// with fixed advances (half an em for narrow characters, one em for CJK) so that layout always works.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Metrics of one glyph at one pixel size, in pixels; y grows upwards from the baseline.
struct GlyphMetrics {
    float advance = 0;   // horizontal pen advance
    float bearingX = 0;  // from the pen to the left edge of the ink
    float bearingY = 0;  // from the baseline up to the top of the ink
    float width = 0;     // ink box
    float height = 0;
};

// An 8-bit coverage bitmap of one glyph: `height` rows of `width` bytes, top row first.
struct RasterizedGlyph {
    int width = 0;
    int height = 0;
    int bearingX = 0;  // columns from the pen to the bitmap's left edge
    int bearingY = 0;  // rows from the baseline up to the bitmap's top row
    float advance = 0;
    std::vector<uint8_t> alpha;
};

class Font {
public:
    // The game's font: the path given to SetDefaultFontPath, else the first font file in the asset font
    // folder (SetAssetFontDirectory; unset: the first `fonts` folder of the engine's asset roots that holds
    // one), else the system's WenQuanYi Micro Hei, else DejaVu Sans, else fixed-advance metrics.
    static Font& Default();
    // The font of a file, opened once and kept for the process; a file that cannot be read logs an error
    // and gives a font with fixed-advance metrics.
    static Font& Load(const std::string& path);
    // An empty path goes back to searching (an empty directory: the asset roots' font folders). Both setters
    // make the next Default() search again.
    static void SetDefaultFontPath(std::string path);
    static void SetAssetFontDirectory(std::string directory);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False when the file could not be read and the fixed-advance metrics are in use.
    bool HasFace() const;
    const std::string& Path() const;
    // Whether the face maps this character to a glyph of its own (false without a face).
    bool HasGlyph(char32_t cp) const;

    // Sizes are clamped to [1, 1024] pixels. Bold is synthesised by emboldening the outline.
    GlyphMetrics Glyph(char32_t cp, int pixelSize, bool bold = false) const;
    // Pen adjustment between two neighbouring characters (0 when the face has no kerning table).
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    RasterizedGlyph Rasterize(char32_t cp, int pixelSize, bool bold = false) const;

    float Ascender(int pixelSize) const;    // above the baseline, positive
    float Descender(int pixelSize) const;   // below the baseline, negative
    float LineHeight(int pixelSize) const;  // baseline to baseline

private:
    friend struct FontRegistry;
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
