/*
 * Opens font files through FreeType and answers size-dependent questions about them: glyph boxes,
 * kerning, line metrics and coverage bitmaps. Default and Load take the registry's mutex, find or
 * open a Font there and hand out a reference. The measuring calls then work on that font's Impl,
 * under its own mutex when they use the face or the caches. Glyph and Rasterize both go through
 * LoadGlyph, so size, hinting and boldness agree between them. A font without a face is measured
 * by fixed fractions of the pixel size, and Rasterize then returns an advance with no bitmap.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The folder of font files under each asset root.
constexpr const char* kAssetFontFolder = "fonts";
// Tried in this order, after the asset folders. The error in ResolveDefaultLocked names entries 0
// and 1 by index, so a change to this list has to be carried over there.
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Glyph hinting used alike for measuring and rasterising, so drawn text matches measured text.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
// Caches are dropped wholesale past this many entries (a safety net; a game uses a few sizes).
constexpr size_t kMaxCacheEntries = 200000;

// Fixed metrics used without a face, as fractions of the pixel size.
constexpr float kFallbackAscender = 0.8f;
constexpr float kFallbackDescender = -0.2f;
constexpr float kFallbackLineHeight = 1.2f;

// Sizes of 0 or less become 1 and sizes above 1024 become 1024, which also bounds the size bits in
// the cache keys.
int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, 1024); }

// Control characters and DEL take no room. At size 20 a wide character advances 20 pixels and any
// other 10.
float FallbackAdvance(char32_t cp, int size) {
    if (cp < 0x20 || cp == 0x7F) return 0.0f;
    return Utf8::IsWide(cp) ? static_cast<float>(size) : 0.5f * static_cast<float>(size);
}

// Makes up an ink box that stands on the baseline, with a margin of 5% of the advance on both
// sides. At size 20 a narrow letter gets advance 10, bearingX 0.5, width 9, and 16 for both
// bearingY and height. A space keeps its advance but has no ink.
GlyphMetrics FallbackGlyph(char32_t cp, int size) {
    GlyphMetrics m;
    m.advance = FallbackAdvance(cp, size);
    if (m.advance > 0 && cp != U' ') {
        m.bearingX = 0.05f * m.advance;
        m.width = 0.9f * m.advance;
        m.bearingY = kFallbackAscender * static_cast<float>(size);
        m.height = m.bearingY;
    }
    return m;
}

// FreeType gives these values in 26.6 fixed point, 64 units to the pixel: 96 becomes 1.5.
float FromFixed26(FT_Pos v) { return static_cast<float>(v) / 64.0f; }

bool HasFontExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes. Lowercasing lets "A.TTF" match.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

}  // namespace

// State of one font. Everything above the mutex is set before the Font is handed out and does not
// change afterwards, so it is read without locking; what follows the mutex changes while
// measuring.
struct Font::Impl {
    std::string path;
    FT_Face face = nullptr;
    bool hasKerning = false;
    float unitsPerEm = 1;
    float ascender = 0;  // font units
    float descender = 0;
    float lineHeight = 0;

    std::mutex mutex;  // guards the face (FreeType faces are not thread-safe) and the caches
    // The size now set on the face. 0 means none yet, and it cannot match a request because sizes
    // are clamped to at least 1.
    int currentSize = 0;
    std::unordered_map<uint64_t, GlyphMetrics> glyphs;
    std::unordered_map<uint64_t, float> kerning;

    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    // Called with the mutex held.
    bool SelectSize(int size) {
        if (currentSize == size) return true;
        // A width of 0 tells FreeType to use the height for both. The new size is remembered only
        // on success, so a failed call is tried again next time.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
        currentSize = size;
        return true;
    }
    // Loads the glyph of `cp` into the face's slot, emboldened when asked. Called with the mutex held.
    bool LoadGlyph(char32_t cp, int size, bool bold) {
        if (!SelectSize(size)) return false;
        // An unmapped character gives index 0, the face's missing-glyph shape, which is loaded
        // like any other glyph.
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return false;
        // Emboldening also changes the slot's advance and metrics, so it has to come before the
        // caller reads them. The slot is overwritten by the next load, so callers copy what they
        // need while still holding the mutex.
        if (bold) FT_GlyphSlot_Embolden(face->glyph);
        return true;
    }
};

// Owns the FreeType library and every font opened, for the life of the process (fonts are handed out by
// reference, so they are never closed).
struct FontRegistry {
    // Guards all the other members. Functions ending in Locked expect the caller to hold it, and
    // must not call Font::Default or Font::Load, which lock it again.
    std::mutex mutex;
    FT_Library library = nullptr;
    bool libraryFailed = false;
    std::unordered_map<std::string, std::unique_ptr<Font>> fonts;
    std::unique_ptr<Font> fixedMetrics;  // the default when no font file is found
    // Points into fonts or at fixedMetrics and owns nothing. Null makes the next Default() resolve
    // it anew.
    Font* defaultFont = nullptr;
    std::string defaultPath;
    std::string assetDirectory;  // empty: the fonts folder of each asset root

    static FontRegistry& Get() {
        static FontRegistry* registry = new FontRegistry();  // never destroyed: fonts outlive statics
        return *registry;
    }

    // Font's constructor is private and open to this struct as a friend, which std::make_unique is
    // not, hence the plain new.
    static std::unique_ptr<Font> MakeFont(std::unique_ptr<Font::Impl> impl) {
        return std::unique_ptr<Font>(new Font(std::move(impl)));
    }

    // Opens `path`; returns a face-less font (and logs why) when it cannot. Called with the mutex held.
    std::unique_ptr<Font> Open(const std::string& path) {
        auto impl = std::make_unique<Font::Impl>();
        impl->path = path;
        // FreeType is started by the first font opened. After a failure libraryFailed stops
        // further attempts, and later fonts go straight to fixed metrics.
        if (!library && !libraryFailed && FT_Init_FreeType(&library) != 0) {
            libraryFailed = true;
            library = nullptr;
        }
        if (!library) {
            Log::Format(LogLevel::Error, "Font: FreeType could not start; '", path,
                        "' uses fixed-advance metrics");
            return MakeFont(std::move(impl));
        }
        FT_Face face = nullptr;
        const FT_Error error = FT_New_Face(library, path.c_str(), 0, &face);
        if (error != 0 || !face) {
            Log::Format(LogLevel::Error, "Font: cannot open font file '", path, "' (FreeType error ", error,
                        "); using fixed-advance metrics");
            return MakeFont(std::move(impl));
        }
        // A bitmap-only face cannot be set to arbitrary sizes, and a units_per_EM of 0 would be a
        // divisor in Ascender, Descender and LineHeight. The face is closed here because impl has
        // not taken it over yet.
        if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
            Log::Format(LogLevel::Error, "Font: '", path,
                        "' is not a scalable font; using fixed-advance metrics");
            FT_Done_Face(face);
            return MakeFont(std::move(impl));
        }
        impl->face = face;
        impl->hasKerning = FT_HAS_KERNING(face);
        impl->unitsPerEm = static_cast<float>(face->units_per_EM);
        impl->ascender = static_cast<float>(face->ascender);
        impl->descender = static_cast<float>(face->descender);
        impl->lineHeight = static_cast<float>(face->height);
        // A face without a usable ascender gets both values from the fallback fractions, so that
        // the pair stays consistent.
        if (impl->ascender <= 0) {
            impl->ascender = kFallbackAscender * impl->unitsPerEm;
            impl->descender = kFallbackDescender * impl->unitsPerEm;
        }
        // Keeps neighbouring lines from overlapping: with ascender 800, descender -200 and height
        // 900, the line height becomes 1000.
        if (impl->lineHeight < impl->ascender - impl->descender)
            impl->lineHeight = impl->ascender - impl->descender;
        return MakeFont(std::move(impl));
    }

    // Fonts are keyed by the exact path text, so two spellings of one file give two fonts. The map
    // holds pointers, so references already handed out survive its growth.
    Font& LoadLocked(const std::string& path) {
        auto it = fonts.find(path);
        if (it == fonts.end()) {
            // A font that failed to open stays in the map without a face: it is not opened again,
            // but the error is logged on each later request.
            it = fonts.emplace(path, Open(path)).first;
        } else if (!it->second->HasFace()) {
            Log::Format(LogLevel::Error, "Font: font file '", path,
                        "' could not be read; using fixed-advance metrics");
        }
        return *it->second;
    }

    Font& FixedMetricsLocked() {
        if (!fixedMetrics) {
            auto impl = std::make_unique<Font::Impl>();
            fixedMetrics = MakeFont(std::move(impl));
        }
        return *fixedMetrics;
    }

    // An explicit default path wins even if its file cannot be read, and no search follows.
    // Otherwise the folders are searched in order, then the system fonts, and the first font with
    // a face is taken.
    Font& ResolveDefaultLocked() {
        if (!defaultPath.empty()) return LoadLocked(defaultPath);

        std::error_code ec;
        std::vector<std::string> folders;
        if (!assetDirectory.empty())
            folders.push_back(assetDirectory);
        else
            for (const std::string& root : Engine::AssetRoots()) folders.push_back(root + "/" + kAssetFontFolder);
        for (const std::string& folder : folders) {
            std::vector<std::filesystem::path> candidates;
            // The error_code overloads make a missing or unreadable folder end the loop instead of
            // throwing.
            for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                if (it->is_regular_file(ec) && HasFontExtension(it->path())) candidates.push_back(it->path());
            }
            ec.clear();
            // Directory order is unspecified, so sorting makes the same file win on every run.
            std::sort(candidates.begin(), candidates.end());
            for (const auto& candidate : candidates) {
                // An unreadable candidate logs an error and stays registered without a face, and
                // the search goes on to the next one.
                Font& font = LoadLocked(candidate.string());
                if (font.HasFace()) return font;
            }
        }
        for (const char* system : kSystemFonts) {
            if (!std::filesystem::is_regular_file(system, ec)) continue;
            Font& font = LoadLocked(system);
            if (font.HasFace()) return font;
        }
        std::string searched;
        for (const std::string& folder : folders) searched += (searched.empty() ? "'" : ", '") + folder + "'";
        Log::Format(LogLevel::Error, "Font: no font file found in ", searched.empty() ? "no folder" : searched, " nor at ",
                    kSystemFonts[0], " or ", kSystemFonts[1],
                    "; install the Debian package fonts-wqy-microhei (Latin and Chinese). Text is measured "
                    "with fixed advances and drawn without glyphs.");
        return FixedMetricsLocked();
    }
};

Font::Font(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

Font& Font::Default() {
    FontRegistry& registry = FontRegistry::Get();
    std::lock_guard lock(registry.mutex);
    if (!registry.defaultFont) registry.defaultFont = &registry.ResolveDefaultLocked();
    return *registry.defaultFont;
}

Font& Font::Load(const std::string& path) {
    FontRegistry& registry = FontRegistry::Get();
    std::lock_guard lock(registry.mutex);
    return registry.LoadLocked(path);
}

// Only forgets the resolved default. References from earlier Default() calls stay valid and keep
// pointing at the old font.
void Font::SetDefaultFontPath(std::string path) {
    FontRegistry& registry = FontRegistry::Get();
    std::lock_guard lock(registry.mutex);
    registry.defaultPath = std::move(path);
    registry.defaultFont = nullptr;
}

void Font::SetAssetFontDirectory(std::string directory) {
    FontRegistry& registry = FontRegistry::Get();
    std::lock_guard lock(registry.mutex);
    registry.assetDirectory = std::move(directory);
    registry.defaultFont = nullptr;
}

bool Font::HasFace() const { return mImpl->face != nullptr; }
const std::string& Font::Path() const { return mImpl->path; }

bool Font::HasGlyph(char32_t cp) const {
    if (!mImpl->face) return false;
    std::lock_guard lock(mImpl->mutex);
    // Index 0 is the missing glyph, so it counts as not having the character.
    return FT_Get_Char_Index(mImpl->face, cp) != 0;
}

GlyphMetrics Font::Glyph(char32_t cp, int pixelSize, bool bold) const {
    const int size = ClampSize(pixelSize);
    if (!mImpl->face) return FallbackGlyph(cp, size);
    if (cp < 0x20) return {};  // control characters take no room

    // Size goes in the bits from 32 up, bold in bit 31 and the character below. Bold 'A' (0x41) at
    // size 16 gives 0x1080000041.
    const uint64_t key = (static_cast<uint64_t>(size) << 32) | (bold ? 1ull << 31 : 0ull) | cp;
    std::lock_guard lock(mImpl->mutex);
    if (auto it = mImpl->glyphs.find(key); it != mImpl->glyphs.end()) return it->second;

    // Fallback values stand in if the load fails, and they are cached too, so the failing load is
    // not repeated for every measurement.
    GlyphMetrics metrics = FallbackGlyph(cp, size);
    if (mImpl->LoadGlyph(cp, size, bold)) {
        const FT_GlyphSlot slot = mImpl->face->glyph;
        metrics.advance = FromFixed26(slot->advance.x);
        metrics.bearingX = FromFixed26(slot->metrics.horiBearingX);
        metrics.bearingY = FromFixed26(slot->metrics.horiBearingY);
        metrics.width = FromFixed26(slot->metrics.width);
        metrics.height = FromFixed26(slot->metrics.height);
    }
    // Clearing here cannot affect callers, since metrics are returned by value.
    if (mImpl->glyphs.size() >= kMaxCacheEntries) mImpl->glyphs.clear();
    mImpl->glyphs.emplace(key, metrics);
    return metrics;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    if (!mImpl->face || !mImpl->hasKerning) return 0.0f;
    const int size = ClampSize(pixelSize);
    // The size sits above two 21-bit fields, enough for any Unicode code point. The order of left
    // and right matters: "AV" and "VA" have separate entries.
    const uint64_t key = (static_cast<uint64_t>(size) << 42) |
                         (static_cast<uint64_t>(left & 0x1FFFFF) << 21) | (right & 0x1FFFFF);
    std::lock_guard lock(mImpl->mutex);
    if (auto it = mImpl->kerning.find(key); it != mImpl->kerning.end()) return it->second;
    float value = 0.0f;
    FT_Vector delta{};
    // Kerning depends on the scale, so the size must be set before asking. A failure leaves 0,
    // which is cached like a real value.
    if (mImpl->SelectSize(size) &&
        FT_Get_Kerning(mImpl->face, FT_Get_Char_Index(mImpl->face, left),
                       FT_Get_Char_Index(mImpl->face, right), FT_KERNING_DEFAULT, &delta) == 0) {
        value = FromFixed26(delta.x);
    }
    if (mImpl->kerning.size() >= kMaxCacheEntries) mImpl->kerning.clear();
    mImpl->kerning.emplace(key, value);
    return value;
}

RasterizedGlyph Font::Rasterize(char32_t cp, int pixelSize, bool bold) const {
    const int size = ClampSize(pixelSize);
    RasterizedGlyph out;
    // Taken before the lock below, because Glyph locks the same non-recursive mutex. This also
    // gives the bitmap the very advance used for layout.
    out.advance = Glyph(cp, size, bold).advance;
    if (!mImpl->face || cp < 0x20) return out;

    std::lock_guard lock(mImpl->mutex);
    if (!mImpl->LoadGlyph(cp, size, bold)) return out;
    const FT_GlyphSlot slot = mImpl->face->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.bearingX = slot->bitmap_left;
    out.bearingY = slot->bitmap_top;
    // Starts fully transparent, so a pixel format not handled below yields a blank bitmap of the
    // right size.
    out.alpha.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    for (int row = 0; row < out.height; ++row) {
        // FreeType rows may be padded, so the source advances by pitch while the output is packed
        // to exactly width bytes per row.
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        uint8_t* dst = out.alpha.data() + static_cast<size_t>(row) * static_cast<size_t>(out.width);
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per pixel, leftmost in the high bit: x = 10 reads byte 1 with mask 0x20.
            for (int x = 0; x < out.width; ++x) dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Stretches the grey levels to 0..255. With 256 levels values stay as they are; with
            // 17, a value of 8 becomes 127. The minimum of 1 avoids dividing by zero.
            const int levels = std::max(1, bitmap.num_grays - 1);
            for (int x = 0; x < out.width; ++x) dst[x] = static_cast<uint8_t>(src[x] * 255 / levels);
        }
    }
    return out;
}

float Font::Ascender(int pixelSize) const {
    const float size = static_cast<float>(ClampSize(pixelSize));
    if (!mImpl->face) return kFallbackAscender * size;
    // Scales font units to pixels: 1536 units of 2048 per em at size 16 give 12.
    return mImpl->ascender * size / mImpl->unitsPerEm;
}

float Font::Descender(int pixelSize) const {
    const float size = static_cast<float>(ClampSize(pixelSize));
    if (!mImpl->face) return kFallbackDescender * size;
    return mImpl->descender * size / mImpl->unitsPerEm;
}

float Font::LineHeight(int pixelSize) const {
    const float size = static_cast<float>(ClampSize(pixelSize));
    // The fallback ascender and descender span one em, so 1.2 leaves a gap of a fifth of the size
    // between lines.
    if (!mImpl->face) return kFallbackLineHeight * size;
    return mImpl->lineHeight * size / mImpl->unitsPerEm;
}

}  // namespace engine
