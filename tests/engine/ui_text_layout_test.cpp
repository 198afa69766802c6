/*
 * Checks text from bytes to placed glyphs: UTF-8 decoding, font metrics and rasterizing, then line
 * breaking, alignment, truncation, best fit and colour or bold tags. Most layout tests fill a
 * TextSettings, call TextLayout::Build and inspect the lines and glyphs it returns. Expected
 * widths are mostly measured with the same font instead of written as pixel counts, so they do not
 * hang on one typeface's exact metrics. The default font is shared state, and the test that swaps
 * it ends by checking that a face is loaded again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The default extents are far larger than the short samples, so nothing wraps or is cut unless a
// test passes a tighter width or height.
TextSettings Settings(int size, float width = 1000, float height = 1000) {
    TextSettings s;
    s.fontSize = size;
    s.extents = {width, height};
    return s;
}

// Measures in the regular style of the default font; other tests use it to derive wrapping widths
// from sample text.
float PreferredWidth(std::string_view text, int size) {
    return TextLayout::Build(Font::Default(), text, Settings(size)).preferredWidth;
}

// Line ranges are byte offsets into the source string, so pass the same text that was given to
// Build. Trailing spaces are dropped, which lets the expected lines ignore the space at which a
// line was wrapped.
std::vector<std::string> LineTexts(const TextLayout& layout, std::string_view text) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s(text.substr(line.byteBegin, line.byteEnd - line.byteBegin));
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out.push_back(s);
    }
    return out;
}

TEST(FontTest, DefaultFontHasRealScalingMetrics) {
    const Font& font = Font::Default();
    // Stops the test at once, since the checks below mean nothing without a loaded face.
    ASSERT_TRUE(font.HasFace()) << "install fonts-wqy-microhei";
    EXPECT_GT(font.Ascender(20), 0);
    // The descender is negative, below the baseline, so subtracting it from the ascender gives the
    // full glyph height that a line must hold.
    EXPECT_LT(font.Descender(20), 0);
    EXPECT_GE(font.LineHeight(20), font.Ascender(20) - font.Descender(20) - 0.01f);
    EXPECT_NEAR(font.LineHeight(40), 2 * font.LineHeight(20), 0.01f);
    EXPECT_TRUE(font.HasGlyph(U'A'));
    EXPECT_TRUE(font.HasGlyph(U'中'));
    // Narrow Latin letters, wide ideographs.
    EXPECT_LT(font.Glyph(U'i', 32).advance, font.Glyph(U'中', 32).advance);
    // An ideograph fills roughly a square as wide as the font size, so about 32 is expected at
    // size 32.
    EXPECT_NEAR(font.Glyph(U'中', 32).advance, 32, 2);
}

TEST(FontTest, RasterizedGlyphMatchesItsMetrics) {
    const Font& font = Font::Default();
    for (bool bold : {false, true}) {
        const RasterizedGlyph glyph = font.Rasterize(U'W', 32, bold);
        ASSERT_GT(glyph.width, 0);
        ASSERT_GT(glyph.height, 0);
        // One alpha value per pixel with no row padding; the size check guards whoever indexes the
        // bitmap by width and height.
        ASSERT_EQ(glyph.alpha.size(), static_cast<size_t>(glyph.width * glyph.height));
        EXPECT_GT(*std::max_element(glyph.alpha.begin(), glyph.alpha.end()), 200);
        // Layout measures with Glyph while drawing uses Rasterize. If their advances differed,
        // drawn text would drift from its measured positions.
        EXPECT_FLOAT_EQ(glyph.advance, font.Glyph(U'W', 32, bold).advance);
        EXPECT_GT(glyph.bearingY, 0);
    }
    EXPECT_GT(font.Glyph(U'W', 32, true).advance, font.Glyph(U'W', 32).advance);
    // A space has no ink, so an empty bitmap is a valid result and not a sign of failure.
    EXPECT_TRUE(font.Rasterize(U' ', 32).alpha.empty());
}

TEST(FontTest, KerningTightensPairsWhenTheFaceHasIt) {
    const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const Font& font = Font::Load(path);
    if (!font.HasFace()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    // Comparing addresses proves that a second load returns the same object and not merely an
    // equal one.
    EXPECT_EQ(&Font::Load(path), &font);  // one face per file
    const float kern = font.Kerning(U'A', U'V', 40);
    EXPECT_LT(kern, 0);
    // The pair must be tightened in the layout as well: the width is both advances plus the
    // negative kerning value.
    const TextLayout layout = TextLayout::Build(font, "AV", Settings(40));
    EXPECT_NEAR(layout.preferredWidth, font.Glyph(U'A', 40).advance + kern + font.Glyph(U'V', 40).advance,
                0.01f);
}

TEST(TextLayoutTest, PreferredWidthGrowsWithLengthAndSize) {
    struct Case {
        std::string shorter;
        int shorterSize;
        std::string longer;
        int longerSize;
    };
    // In the last pair the second text has two lines, and its preferred width is that of the wider
    // one.
    const Case cases[] = {
        {"Hello", 20, "Hello World", 20}, {"Hello", 20, "Hello", 40},        {"你好", 24, "你好世界", 24},
        {"分数", 24, "分数 Score", 24},   {"Hi", 12, "Hi\nlonger line", 12},
    };
    for (const Case& c : cases) {
        const float a = PreferredWidth(c.shorter, c.shorterSize);
        const float b = PreferredWidth(c.longer, c.longerSize);
        EXPECT_GT(a, 0) << c.shorter;
        EXPECT_GT(b, a) << c.shorter << " vs " << c.longer;
    }
    // Wrapping does not change the preferred width, only the line count.
    TextSettings narrow = Settings(20, 50);
    EXPECT_FLOAT_EQ(TextLayout::Build(Font::Default(), "Hello World", narrow).preferredWidth,
                    PreferredWidth("Hello World", 20));
}

TEST(TextLayoutTest, WrapsLatinAtSpacesAndCjkBetweenCharacters) {
    struct Case {
        std::string text;
        std::string fitting;  // the text that just fits the width
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"hello world again", "hello world", {"hello world", "again"}},
        {"one two three", "one two", {"one two", "three"}},
        {"你好世界和平", "你好世", {"你好世", "界和平"}},
        {"中文abc def", "中文abc", {"中文abc", "def"}},
        {"abc中文字", "abc中", {"abc中", "文字"}},
        // A closing mark never starts a line: the character before it moves down with it.
        {"你好，世界", "你好", {"你", "好，", "世界"}},
        // A word longer than the width breaks by characters.
        {"abcdefgh", "abcd", {"abcd", "efgh"}},
        {"line one\nline two", "line one", {"line one", "line two"}},
        {"a\n\nb\n", "ab", {"a", "", "b", ""}},
    };
    for (const Case& c : cases) {
        // The limit is measured from text that should just fit, plus half a pixel to absorb
        // rounding. That slack is too small to let another character in.
        const float width = PreferredWidth(c.fitting, 20) + 0.5f;
        const TextLayout layout = TextLayout::Build(Font::Default(), c.text, Settings(20, width));
        EXPECT_EQ(LineTexts(layout, c.text), c.lines) << c.text;
        EXPECT_TRUE(layout.AllVisible()) << c.text;
        // A space at the break must not count towards the line width, or "hello world " would
        // exceed the limit.
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, width) << c.text;
    }
}

// With horizontal overflow only the newline breaks a line, so the width of 10 has no effect.
TEST(TextLayoutTest, OverflowKeepsLinesWhole) {
    TextSettings s = Settings(20, 10);
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    const TextLayout layout = TextLayout::Build(Font::Default(), "hello world\nnext", s);
    EXPECT_EQ(LineTexts(layout, "hello world\nnext"), (std::vector<std::string>{"hello world", "next"}));
    EXPECT_FLOAT_EQ(layout.lines[0].width, layout.preferredWidth);
}

TEST(TextLayoutTest, LineCountForWidth) {
    const Font& font = Font::Default();
    const std::string text = "one two three four";
    struct Case {
        float width;
        int lines;
    };
    // The third width holds any single word but no two together, giving four lines. At width 0
    // each line still takes one character, so the 3 + 3 + 5 + 4 letters make 15 lines.
    const Case cases[] = {
        {PreferredWidth(text, 20) + 1, 1},
        {PreferredWidth("one two three", 20) + 1, 2},
        {PreferredWidth("three", 20) + 1, 4},
        {0, 15},  // every character on a line of its own; the wrapped spaces take none
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout::LineCount(font, text, Settings(20), c.width), c.lines) << c.width;
    // Empty text has no lines at all, unlike text ending in a newline, which gains an empty last
    // line.
    EXPECT_EQ(TextLayout::LineCount(font, "", Settings(20), 100), 0);
}

TEST(TextLayoutTest, GlyphPensAddUpToTheLineWidth) {
    const std::string text = "<color=#00FF00>AVA</color> Wo 中文";
    const TextLayout layout = TextLayout::Build(Font::Default(), text, Settings(30));
    ASSERT_EQ(layout.lineCount, 1);
    // The tags yield no glyphs but the spaces do: AVA, space, Wo, space and two ideographs make 9.
    ASSERT_EQ(layout.glyphs.size(), 9u);
    for (size_t i = 1; i < layout.glyphs.size(); ++i) EXPECT_GT(layout.glyphs[i].x, layout.glyphs[i - 1].x);
    const TextGlyph& last = layout.glyphs.back();
    EXPECT_NEAR(last.x + last.advance, layout.lines[0].width, 0.01f);
    EXPECT_EQ(last.codepoint, U'文');
    // Offsets count bytes of the source including its tags, and this character takes three bytes
    // in UTF-8.
    EXPECT_EQ(text.substr(last.byteOffset, 3), "文");
    // Vertical positions grow downwards from the top of the rectangle, so the first baseline lies
    // one ascender down.
    EXPECT_FLOAT_EQ(layout.lines[0].baselineY, Font::Default().Ascender(30));
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheRect) {
    const float width = 300, height = 200;
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextSettings s = Settings(20, width, height);
        s.alignment = static_cast<TextAnchor>(anchor);
        const TextLayout layout = TextLayout::Build(Font::Default(), "ab\nabcdef", s);
        ASSERT_EQ(layout.lineCount, 2);
        // The nine anchors run row by row. Anchor 5 gives column 1.0 and row 0.5: right-aligned,
        // in the vertical middle.
        const float column = static_cast<float>(anchor % 3) * 0.5f;
        const float row = static_cast<float>(anchor / 3) * 0.5f;
        for (const TextLine& line : layout.lines) {
            // Each line is shifted by its own spare width, whereas vertically the block moves as a
            // whole by the spare height.
            EXPECT_NEAR(line.x, (width - line.width) * column, 0.01f) << anchor;
            EXPECT_NEAR(layout.glyphs[line.firstGlyph].x, line.x, 0.01f) << anchor;
        }
        EXPECT_NEAR(layout.lines[0].top, (height - layout.preferredHeight) * row, 0.01f) << anchor;
    }
}

// The first line takes one full line height and each further one adds the line height times the
// spacing. At spacing 1.5, two lines need 2.5 line heights and three need 4, so a height of 3
// keeps two. A line that fits only in part is dropped.
TEST(TextLayoutTest, LineSpacingAndVerticalTruncation) {
    const Font& font = Font::Default();
    const float lineHeight = font.LineHeight(20);
    const std::string text = "one\ntwo\nthree";
    struct Case {
        VerticalWrapMode mode;
        float height;
        float spacing;
        int lines;
        bool allVisible;
    };
    const Case cases[] = {
        {VerticalWrapMode::Truncate, lineHeight * 3, 1, 3, true},
        {VerticalWrapMode::Truncate, lineHeight * 2.5f, 1, 2, false},
        {VerticalWrapMode::Truncate, lineHeight * 0.5f, 1, 0, false},
        {VerticalWrapMode::Overflow, lineHeight * 0.5f, 1, 3, true},
        {VerticalWrapMode::Truncate, lineHeight * 2, 0.5f, 3, true},
        {VerticalWrapMode::Truncate, lineHeight * 3, 1.5f, 2, false},
    };
    for (const Case& c : cases) {
        TextSettings s = Settings(20, 500, c.height);
        s.verticalOverflow = c.mode;
        s.lineSpacing = c.spacing;
        const TextLayout layout = TextLayout::Build(font, text, s);
        EXPECT_EQ(layout.lineCount, c.lines) << c.height << " " << c.spacing;
        EXPECT_EQ(layout.AllVisible(), c.allVisible) << c.height << " " << c.spacing;
        // The preferred height covers all three lines even when some are cut, so it tells how much
        // room the text wants.
        EXPECT_NEAR(layout.preferredHeight, lineHeight * (1 + 2 * c.spacing), 0.01f);
        // Guards the access to the second line, which truncation may have removed.
        if (c.lines >= 2) {
            EXPECT_NEAR(layout.lines[1].baselineY - layout.lines[0].baselineY, lineHeight * c.spacing, 0.01f);
        }
    }
}

// Covers the edges of the search: short text reaches the maximum, text that fits at no size gets
// the minimum, and a maximum below the minimum gives 0.
TEST(TextLayoutTest, BestFitPicksTheLargestFittingSizeWithinBounds) {
    const Font& font = Font::Default();
    struct Case {
        std::string text;
        float width, height;
        int minSize, maxSize;
        int expected;  // -1: somewhere strictly inside the bounds
    };
    const Case cases[] = {
        {"Hi", 400, 200, 10, 40, 40},
        {"A much longer sentence that has to wrap over several lines to fit", 200, 80, 8, 60, -1},
        {"这是一段需要换行的中文文本，用来测试最佳尺寸", 150, 90, 8, 60, -1},
        {"Far too long a text for such a tiny rectangle at any size", 30, 12, 10, 20, 10},
        {"Hi", 400, 200, 30, 20, 0},  // maximum below minimum
    };
    for (const Case& c : cases) {
        TextSettings s = Settings(14, c.width, c.height);
        s.minSize = c.minSize;
        s.maxSize = c.maxSize;
        const int size = TextLayout::BestFitSize(font, c.text, s);
        if (c.expected >= 0) {
            EXPECT_EQ(size, c.expected) << c.text;
        } else {
            EXPECT_GT(size, c.minSize) << c.text;
            EXPECT_LT(size, c.maxSize) << c.text;
            EXPECT_TRUE(TextLayout::Build(font, c.text, Settings(size, c.width, c.height)).AllVisible())
                << c.text;
            // One size larger must fail; together with the check above, this shows that the chosen
            // size is the largest that fits.
            EXPECT_FALSE(TextLayout::Build(font, c.text, Settings(size + 1, c.width, c.height)).AllVisible())
                << c.text;
        }
        // Build must now make the same choice by itself and report it, overriding the font size of
        // 14.
        s.bestFit = true;
        const TextLayout layout = TextLayout::Build(font, c.text, s);
        EXPECT_EQ(layout.fontSize, size) << c.text;
        // Reached only by the overlong text in the tiny rectangle: the minimum size is used
        // although the text still does not fit.
        if (size == c.minSize) {
            EXPECT_FALSE(layout.AllVisible()) << c.text;
        }
    }
}

TEST(TextLayoutTest, TagsAreNotMeasuredAndColourTheirGlyphs) {
    struct Case {
        std::string tagged;
        std::string plain;
    };
    const Case cases[] = {
        {"<color=#FF0000>Hi</color> there", "Hi there"},
        {"<color=#FF000080>半透明</color>", "半透明"},
        {"<color=red>a<color=#0000FF>b</color>c</color>", "abc"},
        {"<color=zzz>x", "<color=zzz>x"},  // not a tag we read: plain text
        {"a < b > c", "a < b > c"},
        {"</color>x", "x"},
    };
    for (const Case& c : cases) {
        const TextLayout tagged = TextLayout::Build(Font::Default(), c.tagged, Settings(20));
        const TextLayout plain = TextLayout::Build(Font::Default(), c.plain, Settings(20));
        EXPECT_FLOAT_EQ(tagged.preferredWidth, plain.preferredWidth) << c.tagged;
        // Counts are compared as well as widths, so a tag that left a zero-width character behind
        // would be noticed.
        EXPECT_EQ(tagged.characterCount, plain.characterCount) << c.tagged;
    }

    const TextLayout nested = TextLayout::Build(Font::Default(), cases[2].tagged, Settings(20));
    ASSERT_EQ(nested.glyphs.size(), 3u);
    EXPECT_TRUE(nested.glyphs[0].hasColor);
    EXPECT_EQ(nested.glyphs[0].color, Color::red());
    EXPECT_EQ(nested.glyphs[1].color, Color::blue());
    // Closing the inner tag must bring back the outer red, so colours have to nest and not merely
    // switch off.
    EXPECT_EQ(nested.glyphs[2].color, Color::red());
    const TextLayout after = TextLayout::Build(Font::Default(), cases[0].tagged, Settings(20));
    EXPECT_TRUE(after.glyphs[0].hasColor);
    // After the last closing tag a glyph carries no colour of its own, which the flag tells apart
    // from one coloured by a tag.
    EXPECT_FALSE(after.glyphs.back().hasColor);

    // Bold is measured with the emboldened glyphs it is drawn with.
    const TextLayout bold = TextLayout::Build(Font::Default(), "<b>Bold</b>", Settings(20));
    EXPECT_TRUE(bold.glyphs[0].bold);
    EXPECT_GT(bold.preferredWidth, PreferredWidth("Bold", 20));
    TextSettings raw = Settings(20);
    raw.richText = false;
    // With rich text off the tags are ordinary characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(TextLayout::Build(Font::Default(), "<b>x</b>", raw).characterCount, 8);
}

// A malformed sequence gives one replacement per byte, consuming only that byte. For E4 41 the
// lead becomes U+FFFD and the 41 is still read as "A", so valid text after an error survives.
TEST(Utf8Test, MalformedBytesDecodeToReplacementWithoutCrashing) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9z", U"aéz"},
        {"\xE4\xB8\xAD", U"中"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF", U"\uFFFD"},
        {"\xC3", U"\uFFFD"},                      // truncated
        {"ab\xE4\xBD", U"ab\uFFFD\uFFFD"},        // truncated at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
        {"\x80x", U"\uFFFDx"},                    // stray continuation
        {"\xE4\x41", U"\uFFFDA"},                 // lead without its continuation
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // Decode moves pos forward itself. It has to advance by at least one byte even on bad
        // input, or this loop would not end.
        for (size_t pos = 0; pos < c.bytes.size();) decoded.push_back(Utf8::Decode(c.bytes, pos));
        EXPECT_EQ(decoded, c.expected) << c.bytes;
        EXPECT_EQ(Utf8::Length(c.bytes), c.expected.size());

        // The narrow width makes longer samples wrap, so line breaking also has to cope with
        // replacement characters.
        TextSettings s = Settings(20, 30, 1000);
        const TextLayout layout = TextLayout::Build(Font::Default(), c.bytes, s);
        EXPECT_EQ(layout.characterCount, static_cast<int>(c.expected.size()));
        // A byte offset must stay inside the source, since callers use it to index the text.
        for (const TextGlyph& glyph : layout.glyphs) EXPECT_LT(glyph.byteOffset, c.bytes.size());
    }
    std::string encoded;
    // The three code points take 1, 3 and 4 bytes when encoded.
    for (char32_t cp : std::u32string(U"a中\U0001F600")) Utf8::Append(encoded, cp);
    EXPECT_EQ(encoded, "a\xE4\xB8\xAD\xF0\x9F\x98\x80");
}

TEST(FontTest, MissingFontFileFallsBackToFixedAdvances) {
    const std::string missing = "/nonexistent/fonts/missing-font.ttf";
    // The capture has to exist before the font is requested, or the error logged for the missing
    // path would be missed.
    LogCapture log;
    Font::SetDefaultFontPath(missing);
    const Font& font = Font::Default();
    EXPECT_FALSE(font.HasFace());
    EXPECT_TRUE(log.Contains(missing, LogLevel::Error));

    // Without a face the advance depends on the font size alone: half of it for a Latin letter and
    // all of it for an ideograph.
    EXPECT_FLOAT_EQ(font.Glyph(U'a', 20).advance, 10);
    EXPECT_FLOAT_EQ(font.Glyph(U'中', 20).advance, 20);
    EXPECT_GT(font.LineHeight(20), 0);
    // At these advances the letters need 5 x 10 and the ideographs 2 x 20, already 90 without the
    // space, so a width of 60 forces a second line.
    const TextLayout layout = TextLayout::Build(font, "Score 分数", Settings(20, 60, 200));
    EXPECT_GT(layout.preferredWidth, 0);
    EXPECT_GT(layout.preferredHeight, 0);
    EXPECT_GE(layout.lineCount, 2);
    const RasterizedGlyph glyph = font.Rasterize(U'a', 20);
    // There are no pixels to draw, yet the advance remains, so text keeps its layout although
    // nothing is shown.
    EXPECT_TRUE(glyph.alpha.empty());
    EXPECT_GT(glyph.advance, 0);

    Font::SetDefaultFontPath("");
    // Default must follow the newly set path and not keep handing out the faceless font.
    EXPECT_TRUE(Font::Default().HasFace());
}

}  // namespace
}  // namespace engine
