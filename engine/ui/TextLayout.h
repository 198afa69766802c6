#pragma once
// Lays UTF-8 text out in a rectangle with a font's real metrics: line breaking (spaces for Latin, between
// any two CJK characters, by character for an over-long word), alignment, line spacing, overflow and
// truncation, best fit, and the colour and bold tags. Text components measure with it and the front-end
// draws its glyph positions, so what is drawn is exactly what was measured.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextSettings {
    int fontSize = 14;
    float lineSpacing = 1.0f;  // multiplies the font's line height between baselines
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;  // <color=#RRGGBB[AA]>..</color> and <b>..</b> are read as tags
    bool bold = false;     // the whole text in bold
    // Best fit: the largest size in [minSize, maxSize] at which every character is laid out; when none
    // fits, minSize (with characters cut). fontSize is then ignored.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Vector2 extents;  // width and height of the rectangle, in pixels
};

// Positions are in pixels from the rectangle's top-left corner, x to the right and y downwards.
struct TextGlyph {
    char32_t codepoint = 0;
    uint32_t byteOffset = 0;  // where the character starts in the text
    int line = 0;
    float x = 0;  // pen position on the line's baseline, alignment included
    float advance = 0;
    bool bold = false;
    bool hasColor = false;  // inside a colour tag: draw with `color` instead of the component's colour
    Color color;
};

struct TextLine {
    uint32_t byteBegin = 0;  // bytes of the text on this line, tags included, the breaking '\n' excluded
    uint32_t byteEnd = 0;
    float x = 0;      // left end of the line after alignment
    float width = 0;  // without the spaces at which the line was wrapped
    float top = 0;
    float baselineY = 0;
    int firstGlyph = 0;  // index into TextLayout::glyphs
    int glyphCount = 0;
};

struct TextLayout {
    int fontSize = 0;               // the size used (the chosen one under best fit)
    std::vector<TextLine> lines;    // the lines kept (after truncation)
    std::vector<TextGlyph> glyphs;  // every character of the kept lines except line breaks
    int lineCount = 0;              // lines.size()
    float preferredWidth = 0;       // longest line when not wrapped
    float preferredHeight = 0;      // height of all lines wrapped at the rectangle's width, none cut
    int characterCount = 0;         // characters of the text, tags excluded, line breaks included
    int visibleCharacterCount = 0;  // characters on the kept lines

    // True when truncation cut nothing.
    bool AllVisible() const { return visibleCharacterCount == characterCount; }

    static TextLayout Build(const Font& font, std::string_view utf8, const TextSettings& settings);
    // The size best fit picks for `settings` (whose bestFit flag is ignored); 0 when maxSize < minSize.
    static int BestFitSize(const Font& font, std::string_view utf8, const TextSettings& settings);
    // Lines the text takes when wrapped at `width` at the settings' size, none cut.
    static int LineCount(const Font& font, std::string_view utf8, const TextSettings& settings, float width);
};

}  // namespace engine
