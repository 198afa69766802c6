/*
 * Converts a text component's settings from canvas units to screen pixels, has TextLayout lay the
 * text out, and converts measurements back. Most setters just store a value: nothing is
 * invalidated, and Cached instead compares text, font and settings at each query and rebuilds on a
 * difference. The rectangle, the preferred width and the preferred height each have their own
 * cache, so asking for one does not evict another.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Text) {
    t.Field("text", &Text::mText);
    t.Property<std::string>(
        "font", [](const Text& x) { return x.fontPath(); },
        [](Text& x, std::string v) { x.SetFontPath(std::move(v)); });
    t.Field("fontSize", &Text::mFontSize);
    t.Field("fontStyle", &Text::mFontStyle);
    t.Field("lineSpacing", &Text::mLineSpacing);
    t.Field("alignment", &Text::mAlignment);
    t.Field("horizontalOverflow", &Text::mHorizontalOverflow);
    t.Field("verticalOverflow", &Text::mVerticalOverflow);
    t.Field("richText", &Text::mRichText);
    t.Field("resizeTextForBestFit", &Text::mBestFit);
    t.Field("resizeTextMinSize", &Text::mMinSize);
    t.Field("resizeTextMaxSize", &Text::mMaxSize);
}

namespace {

// Decides whether a cached layout may be reused, so each setting that affects layout has to be
// compared here; one left out would leave stale text on screen. Extents are compared exactly.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.alignment == b.alignment &&
           a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
           a.richText == b.richText && a.bold == b.bold && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.extents.x == b.extents.x && a.extents.y == b.extents.y;
}

// Rounds to whole pixels and never goes below 1: size 14 at scale 1.5 gives 21, and size 1 at
// scale 0.3 rounds to 0 and becomes 1.
int ScaledSize(int size, float ppu) { return std::max(1, static_cast<int>(std::lround(size * ppu))); }

}  // namespace

// The colour member is inherited from Graphic, so it can only be assigned in the body.
Text::Text() { mColor = {50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f}; }

void Text::SetFontPath(std::string path) {
    mFontPath = std::move(path);
    mFont = nullptr;
}

// Resolves the path once and keeps the result, including the fallback to the default font, so a
// missing file is logged once per SetFontPath rather than at every layout.
const Font& Text::font() const {
    if (mFont && mResolvedPath == mFontPath) return *mFont;
    mResolvedPath = mFontPath;
    if (mFontPath.empty()) {
        mFont = &Font::Default();
    } else {
        std::string file =
            std::filesystem::path(mFontPath).is_absolute() ? mFontPath : Resources::FindAssetFile(mFontPath);
        if (file.empty()) {
            Log::Format(LogLevel::Error, "Text ", name(), ": font '", mFontPath,
                        "' not found; using the default font");
            mFont = &Font::Default();
        } else {
            mFont = &Font::Load(file);
        }
    }
    return *mFont;
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    const float s = c ? c->scaleFactor() : 1.0f;
    // Callers divide by this value, so a zero or negative scale is replaced by 1.
    return s > 0 ? s : 1.0f;
}

TextSettings Text::GetGenerationSettings(Vector2 extents) const {
    const float ppu = pixelsPerUnit();
    TextSettings s;
    s.fontSize = ScaledSize(mFontSize, ppu);
    s.lineSpacing = mLineSpacing;
    s.alignment = mAlignment;
    s.horizontalOverflow = mHorizontalOverflow;
    s.verticalOverflow = mVerticalOverflow;
    s.richText = mRichText;
    s.bold = mFontStyle == FontStyle::Bold || mFontStyle == FontStyle::BoldAndItalic;
    s.bestFit = mBestFit;
    s.minSize = ScaledSize(mMinSize, ppu);
    // Compared before scaling, since rounding can hide the difference: a minimum of 10 and a
    // maximum of 9 at scale 0.1 both become 1. With best fit on, the 0 makes TextLayout::Build
    // return a layout without lines.
    s.maxSize = mMaxSize < mMinSize ? 0 : ScaledSize(mMaxSize, ppu);
    s.extents = {std::max(0.0f, extents.x) * ppu, std::max(0.0f, extents.y) * ppu};
    return s;
}

TextLayout Text::GenerateLayout(const TextSettings& settings) const {
    return TextLayout::Build(font(), mText, settings);
}

// The returned reference points into the cache and its content is replaced by the next rebuild. An
// override of GenerateLayout that depends on anything besides text, font and settings would not
// trigger a rebuild.
const TextLayout& Text::Cached(Cache& cache, const TextSettings& settings) const {
    const Font* f = &font();
    if (!cache.valid || cache.font != f || cache.text != mText || !SameSettings(cache.settings, settings)) {
        cache.layout = GenerateLayout(settings);
        cache.text = mText;
        cache.settings = settings;
        cache.font = f;
        cache.valid = true;
    }
    return cache.layout;
}

const TextLayout& Text::layout() const {
    RectTransform* rt = rectTransform();
    return Cached(mLayoutCache, GetGenerationSettings(rt ? rt->rect().size() : Vector2::zero()));
}

Vector2 Text::LayoutToLocal(float x, float y) const {
    RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const float ppu = pixelsPerUnit();
    // With xMin -50, yMax 20 and 2 pixels per unit, the layout point (30, 10) becomes (-35, 15); y
    // is subtracted because the layout counts downwards.
    return {r.xMin() + x / ppu, r.yMax() - y / ppu};
}

int Text::resolvedFontSize() const {
    return static_cast<int>(std::lround(static_cast<float>(layout().fontSize) / pixelsPerUnit()));
}

int Text::lineCount() const {
    RectTransform* rt = rectTransform();
    const TextSettings s = GetGenerationSettings(rt ? rt->rect().size() : Vector2::zero());
    // Laid out anew on each call, straight through TextLayout, so neither the caches nor a
    // GenerateLayout override take part. The width passed is already in pixels.
    return TextLayout::LineCount(font(), mText, s, s.extents.x);
}

float Text::preferredWidth() const {
    // Unwrapped width does not depend on the rectangle, so zero extents keep this cache valid
    // while the rectangle is resized.
    TextSettings s = GetGenerationSettings(Vector2::zero());
    s.bestFit = false;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return Cached(mWidthCache, s).preferredWidth / pixelsPerUnit();
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // The width matters here because wrapping decides the number of lines; the height can be 0
    // since nothing is truncated.
    TextSettings s = GetGenerationSettings({rt ? rt->rect().width : 0.0f, 0.0f});
    s.bestFit = false;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return Cached(mHeightCache, s).preferredHeight / pixelsPerUnit();
}

}  // namespace engine
