#pragma once
// A UI graphic that shows text in its rectangle, laid out with the font's real metrics (TextLayout):
// size, style, alignment, line spacing, wrapping and truncation, rich-text colour and bold tags, and best
// fit between a minimum and a maximum size. Layout happens at screen resolution (sizes times the
// canvas's scale factor); layout() is what the renderer draws and what the preferred sizes measure.
#include <string>

#include "engine/core/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextEnumNames.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// Italic is kept for the renderer to slant; layout measures it upright.
ENGINE_ENUM(FontStyle, int, Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3)

class Text : public Graphic, public ILayoutElement {
    ENGINE_TYPE(Text, Graphic)
public:
    Text();

    const std::string& text() const { return mText; }
    virtual void SetText(std::string text) { mText = std::move(text); }
    // A font file below the asset roots ("fonts/title.ttf") or an absolute path; empty: the default font.
    const std::string& fontPath() const { return mFontPath; }
    void SetFontPath(std::string path);
    const Font& font() const;
    int fontSize() const { return mFontSize; }
    void SetFontSize(int size) { mFontSize = size; }
    FontStyle fontStyle() const { return mFontStyle; }
    void SetFontStyle(FontStyle style) { mFontStyle = style; }
    float lineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float v) { mLineSpacing = v; }
    TextAnchor alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor a) { mAlignment = a; }
    HorizontalWrapMode horizontalOverflow() const { return mHorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { mHorizontalOverflow = m; }
    VerticalWrapMode verticalOverflow() const { return mVerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { mVerticalOverflow = m; }
    bool supportRichText() const { return mRichText; }
    void SetSupportRichText(bool v) { mRichText = v; }
    bool resizeTextForBestFit() const { return mBestFit; }
    void SetResizeTextForBestFit(bool v) { mBestFit = v; }
    int resizeTextMinSize() const { return mMinSize; }
    void SetResizeTextMinSize(int v) { mMinSize = v; }
    int resizeTextMaxSize() const { return mMaxSize; }
    void SetResizeTextMaxSize(int v) { mMaxSize = v; }

    // Screen pixels per canvas unit (the canvas's scale factor; 1 outside canvases).
    float pixelsPerUnit() const;
    // Layout settings for a rectangle of `extents` canvas units, in screen pixels.
    TextSettings GetGenerationSettings(Vector2 extents) const;
    // The text laid out in the rectangle, in screen pixels from its top-left corner (y downwards);
    // rebuilt when the text, a setting or the rectangle changes.
    const TextLayout& layout() const;
    // A point of layout() in the rectangle's local space (canvas units, y up).
    Vector2 LayoutToLocal(float x, float y) const;
    // The font size used, in canvas units (the one best fit chose, when on).
    int resolvedFontSize() const;
    // Lines the text takes at the rectangle's width, none cut; and the lines kept after truncation.
    int lineCount() const;
    int visibleLineCount() const { return layout().lineCount; }

    // The width of the longest line unwrapped, and the height of all lines wrapped at the rectangle's
    // width, in canvas units, at fontSize (best fit aside).
    float preferredWidth() const override;
    float preferredHeight() const override;

    // Texts are drawn from layout() glyph by glyph; they hand no quad mesh.
    void PopulateMesh(UIMesh& mesh) const override { mesh.Clear(); }

protected:
    // Lays the text out for `settings`; a subclass may lay it out its own way.
    virtual TextLayout GenerateLayout(const TextSettings& settings) const;

private:
    struct Cache {
        bool valid = false;
        std::string text;
        TextSettings settings;
        const Font* font = nullptr;
        TextLayout layout;
    };
    const TextLayout& Cached(Cache& cache, const TextSettings& settings) const;

    std::string mText;
    std::string mFontPath;
    int mFontSize = 14;
    FontStyle mFontStyle = FontStyle::Normal;
    float mLineSpacing = 1.0f;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    HorizontalWrapMode mHorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode mVerticalOverflow = VerticalWrapMode::Truncate;
    bool mRichText = true;
    bool mBestFit = false;
    int mMinSize = 10;
    int mMaxSize = 40;

    mutable const Font* mFont = nullptr;  // resolved from mFontPath on first use
    mutable std::string mResolvedPath;
    mutable Cache mLayoutCache, mWidthCache, mHeightCache;
};

}  // namespace engine
