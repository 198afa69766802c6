/*
 * Lays out text in stages: ReadItems strips the tags and decodes characters, Measure gives them
 * advances for one font size, BreakLines groups them into lines, and Arrange truncates, aligns and
 * emits glyphs. Build runs the first stage once and then Arrange for the fixed size, or for one
 * size after another under best fit. The item list is shared by those attempts, with Measure
 * overwriting its advances and kerning each time. Items keep their byte offset in the source, so
 * lines and glyphs can be mapped back to the tagged text.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kFitTolerance = 0.01f;  // pixels; absorbs float error when a line fits exactly
constexpr int kTabSpaces = 4;

// One character of the text after tags are taken out.
struct Item {
    char32_t cp = 0;
    // Offset in the source text with its tags, not an index into the items.
    uint32_t byte = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    float advance = 0;
    float kern = 0;  // pen adjustment against the previous character of the same source line
};

struct NamedColor {
    const char* name;
    Color color;
};
// Names are matched exactly, so "Red" is not found.
constexpr NamedColor kNamedColors[] = {
    {"aqua", {0, 1, 1}},
    {"black", {0, 0, 0}},
    {"blue", {0, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f}},
    {"cyan", {0, 1, 1}},
    {"darkblue", {0, 0, 0.627f}},
    {"fuchsia", {1, 0, 1}},
    {"green", {0, 0.502f, 0}},
    {"grey", {0.502f, 0.502f, 0.502f}},
    {"lightblue", {0.678f, 0.847f, 0.902f}},
    {"lime", {0, 1, 0}},
    {"magenta", {1, 0, 1}},
    {"maroon", {0.502f, 0, 0}},
    {"navy", {0, 0, 0.502f}},
    {"olive", {0.502f, 0.502f, 0}},
    {"orange", {1, 0.647f, 0}},
    {"purple", {0.502f, 0, 0.502f}},
    {"red", {1, 0, 0}},
    {"silver", {0.753f, 0.753f, 0.753f}},
    {"teal", {0, 0.502f, 0.502f}},
    {"white", {1, 1, 1}},
    {"yellow", {1, 1, 0}},
};

bool ParseColorValue(std::string_view value, Color& out) {
    // Strips one pair of matching quotes, so "red" in quotes and bare red are the same. The size
    // test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        char buffer[16];
        // The parser takes a terminated string, which a string_view does not guarantee, hence the
        // copy. At most 15 characters fit beside the terminator.
        if (value.size() >= sizeof(buffer)) return false;
        std::memcpy(buffer, value.data(), value.size());
        buffer[value.size()] = '\0';
        return Color::TryParseHtml(buffer, out);
    }
    for (const auto& named : kNamedColors) {
        if (value == named.name) {
            out = named.color;
            return true;
        }
    }
    return false;
}

// The rich-text state while reading the text.
struct TagState {
    // A depth rather than a flag: in <b><b>x</b>y</b> the y is still bold.
    int boldDepth = 0;
    // A stack whose last entry is the colour in force; closing a tag brings back the enclosing
    // colour.
    std::vector<Color> colors;
};

// Length of the tag at `pos` when it is one we read (and applies it), else 0 so the '<' is plain text.
size_t ReadTag(std::string_view text, size_t pos, TagState& state) {
    const std::string_view rest = text.substr(pos);
    const size_t close = rest.find('>');
    // Limits the text between the brackets to 31 characters; a longer or unclosed one is shown as
    // written.
    if (close == std::string_view::npos || close > 32) return 0;
    const std::string_view tag = rest.substr(1, close - 1);
    if (tag == "b") {
        ++state.boldDepth;
    } else if (tag == "/b") {
        // A closing tag with nothing open is still consumed, but must not take the depth below
        // zero.
        if (state.boldDepth > 0) --state.boldDepth;
    } else if (tag == "/color") {
        if (!state.colors.empty()) state.colors.pop_back();
    } else if (tag.substr(0, 6) == "color=") {
        Color color;
        // Returning before the push leaves the state untouched, and the unreadable tag appears as
        // plain text.
        if (!ParseColorValue(tag.substr(6), color)) return 0;
        state.colors.push_back(color);
    } else {
        return 0;
    }
    // Counts both brackets: for "<b>" the closing one is at index 2, so the caller skips 3 bytes.
    return close + 1;
}

std::vector<Item> ReadItems(std::string_view text, const TextSettings& settings) {
    std::vector<Item> items;
    // An upper bound, since each item uses up at least one byte.
    items.reserve(text.size());
    TagState tags;
    size_t pos = 0;
    while (pos < text.size()) {
        if (settings.richText && text[pos] == '<') {
            if (const size_t length = ReadTag(text, pos, tags)) {
                pos += length;
                continue;
            }
        }
        Item item;
        // Must be read before Decode, which moves pos past the character.
        item.byte = static_cast<uint32_t>(pos);
        item.cp = Utf8::Decode(text, pos);
        // Only the '\r' is dropped; the '\n' after it becomes the item that breaks the line. A
        // '\r' on its own stays an ordinary item.
        if (item.cp == U'\r' && pos < text.size() && text[pos] == '\n') continue;  // CR LF is one break
        item.bold = settings.bold || tags.boldDepth > 0;
        if (!tags.colors.empty()) {
            item.hasColor = true;
            item.color = tags.colors.back();
        }
        items.push_back(item);
    }
    return items;
}

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0xA0; }

// Characters that may not begin a line (closing marks) or end one (opening marks).
bool NoLineStart(char32_t cp) {
    static constexpr char32_t kMarks[] = {U',',   U'.',   U';',   U':',   U'!',   U'?',   U')',   U']',
                                          U'}',   U'%',   0x2019, 0x201D, 0x2026, 0x3001, 0x3002, 0x3009,
                                          0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x30FC, 0xFF01, 0xFF09,
                                          0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF5E};
    return std::find(std::begin(kMarks), std::end(kMarks), cp) != std::end(kMarks);
}
bool NoLineEnd(char32_t cp) {
    static constexpr char32_t kMarks[] = {U'(',   U'[',   U'{',   0x2018, 0x201C, 0x3008, 0x300A,
                                          0x300C, 0x300E, 0x3010, 0x3014, 0xFF08, 0xFF3B, 0xFF5B};
    return std::find(std::begin(kMarks), std::end(kMarks), cp) != std::end(kMarks);
}

// Whether a wrapped line may end right before items[i] (a non-space that follows items[i - 1]).
bool BreakBefore(const std::vector<Item>& items, size_t i) {
    const char32_t previous = items[i - 1].cp;
    const char32_t current = items[i].cp;
    if (IsSpace(previous)) return true;
    // Without a space, a break needs a wide character on at least one side, so a run of narrow
    // letters is kept whole here. The mark tests then hold a closing mark to what precedes it and
    // an opening mark to what follows.
    return (Utf8::IsWide(previous) || Utf8::IsWide(current)) && !NoLineStart(current) && !NoLineEnd(previous);
}

// Advances depend on the size, so this has to run again before lines are broken at another size.
void Measure(const Font& font, int size, std::vector<Item>& items) {
    const float spaceAdvance = font.Glyph(U' ', size).advance;
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        // A tab is a fixed width of four regular spaces and does not align to tab stops: with a 5
        // pixel space it advances 20.
        item.advance =
            item.cp == U'\t' ? spaceAdvance * kTabSpaces : font.Glyph(item.cp, size, item.bold).advance;
        item.kern = i > 0 && items[i - 1].cp != U'\n' ? font.Kerning(items[i - 1].cp, item.cp, size) : 0.0f;
    }
}

// A line as a range of items: [begin, end) holds its characters, [end, next) the spaces or line break
// that ended it.
struct LineSpan {
    // Each span's next is where the following one begins, so together the spans cover all items.
    size_t begin = 0;
    size_t end = 0;
    size_t next = 0;
    float width = 0;
};

// Width of items [begin, end) without trailing spaces.
float SpanWidth(const std::vector<Item>& items, size_t begin, size_t end) {
    // x is the pen and inked the pen after the last non-space. With letters of 5 and spaces of 3,
    // "ab " gives 10 and "a b" gives 13; a line of spaces alone gives 0.
    float x = 0, inked = 0;
    for (size_t i = begin; i < end; ++i) {
        if (items[i].cp == U'\n') break;
        x += (i > begin ? items[i].kern : 0.0f) + items[i].advance;
        if (!IsSpace(items[i].cp)) inked = x;
    }
    return inked;
}

// Breaks the items into lines: at each '\n', and when `wrap`, where the next character would pass
// `maxWidth` (at the last break opportunity, else before that character).
std::vector<LineSpan> BreakLines(const std::vector<Item>& items, bool wrap, float maxWidth) {
    // With 10 pixel characters and a width of 30, "ab cd ef" becomes "ab", "cd" and "ef", while
    // "abcdef" has no break opportunity and is cut into "abc" and "def". Empty text gives no lines
    // at all.
    std::vector<LineSpan> lines;
    if (items.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t hardEnd = start;
        while (hardEnd < items.size() && items[hardEnd].cp != U'\n') ++hardEnd;
        size_t lineStart = start;
        while (true) {
            size_t cut = hardEnd;  // where this line's characters end
            if (wrap) {
                float x = 0;
                size_t lastBreak = lineStart;
                for (size_t i = lineStart; i < hardEnd; ++i) {
                    const bool space = IsSpace(items[i].cp);
                    if (i > lineStart && !space && BreakBefore(items, i)) lastBreak = i;
                    const float nx = x + (i > lineStart ? items[i].kern : 0.0f) + items[i].advance;
                    // Spaces never force a wrap; they may hang past the edge. Requiring i >
                    // lineStart leaves at least one character on each line, so the loop advances
                    // even when the width is 0.
                    if (!space && i > lineStart && nx > maxWidth + kFitTolerance) {
                        cut = lastBreak > lineStart ? lastBreak : i;
                        break;
                    }
                    x = nx;
                }
            }
            // The rest of this source line fits. Its span also takes in the '\n', if there is one,
            // so the next line starts after it.
            if (cut >= hardEnd) {
                lines.push_back({lineStart, hardEnd, hardEnd < items.size() ? hardEnd + 1 : hardEnd,
                                 SpanWidth(items, lineStart, hardEnd)});
                break;
            }
            // The spaces before the cut stay with this line but take no width.
            size_t end = cut;
            while (end > lineStart && IsSpace(items[end - 1].cp)) --end;
            lines.push_back({lineStart, end, cut, SpanWidth(items, lineStart, end)});
            lineStart = cut;
        }
        if (hardEnd >= items.size()) break;
        start = hardEnd + 1;
        if (start == items.size()) {  // a closing '\n' opens one empty last line
            lines.push_back({start, start, start, 0.0f});
            break;
        }
    }
    return lines;
}

float BlockHeight(size_t lineCount, float lineHeight, float lineAdvance) {
    // The last line counts with its full height and the others with the advance: 3 lines of height
    // 20 and advance 30 take 20 + 2 * 30 = 80.
    return lineCount == 0 ? 0.0f : lineHeight + static_cast<float>(lineCount - 1) * lineAdvance;
}

TextLayout Arrange(const Font& font, std::string_view text, std::vector<Item>& items,
                   const TextSettings& settings, int size) {
    TextLayout layout;
    layout.fontSize = size;
    layout.characterCount = static_cast<int>(items.size());
    Measure(font, size, items);

    const float width = settings.extents.x;
    const float height = settings.extents.y;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const std::vector<LineSpan> spans = BreakLines(items, wrap, width);
    // A second pass without wrapping, so the preferred width is that of the longest source line
    // whatever the rectangle's width.
    for (const LineSpan& span : BreakLines(items, false, 0.0f))
        layout.preferredWidth = std::max(layout.preferredWidth, span.width);

    const float lineHeight = font.LineHeight(size);
    // Negative spacing is treated as 0, which puts all lines on top of each other but never moves
    // them upwards.
    const float lineAdvance = lineHeight * std::max(0.0f, settings.lineSpacing);
    const float ascender = font.Ascender(size);
    // Taken from all spans before truncation, so it tells the height the whole text would need.
    layout.preferredHeight = BlockHeight(spans.size(), lineHeight, lineAdvance);

    // Truncation drops whole lines from the bottom. With height 50 and lines of 20 at advance 20,
    // three lines need 60 and two need 40, so two stay; if even one is too tall, none do.
    size_t kept = spans.size();
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        while (kept > 0 && BlockHeight(kept, lineHeight, lineAdvance) > height + kFitTolerance) --kept;
    }
    const float blockHeight = BlockHeight(kept, lineHeight, lineAdvance);
    // Relies on the anchors being numbered row by row, three to a row: MiddleRight is 5, giving
    // row 1 and column 2.
    const int row = static_cast<int>(settings.alignment) / 3;
    const int column = static_cast<int>(settings.alignment) % 3;
    // With vertical overflow the block can be taller than the rectangle, making the offset
    // negative: height 50 and block 80 centre at -15, spilling equally above and below.
    const float top = row == 0 ? 0.0f : (row == 1 ? (height - blockHeight) * 0.5f : height - blockHeight);

    layout.lines.reserve(kept);
    layout.glyphs.reserve(kept > 0 ? spans[kept - 1].next : 0);
    uint32_t lineByte = 0;
    for (size_t l = 0; l < kept; ++l) {
        const LineSpan& span = spans[l];
        TextLine line;
        line.byteBegin = lineByte;
        // The first test matters for the empty line after a closing '\n': its span is empty, and
        // the item before it is the break that belongs to the previous line. In "ab\ncd" the lines
        // cover bytes 0 to 2 and 3 to 5, leaving the break out of both.
        if (span.next > span.end && items[span.next - 1].cp == U'\n') {
            line.byteEnd = items[span.next - 1].byte;
            lineByte = line.byteEnd + 1;
        } else {
            // A wrapped line reaches up to the next item's byte, so tags standing between the two
            // belong to the earlier line. The last line runs to the end of the text.
            line.byteEnd =
                span.next < items.size() ? items[span.next].byte : static_cast<uint32_t>(text.size());
            lineByte = line.byteEnd;
        }
        line.width = span.width;
        // Trailing spaces are not part of the width, so they do not shift centred or right-aligned
        // text.
        line.x = column == 0 ? 0.0f : (column == 1 ? (width - span.width) * 0.5f : width - span.width);
        line.top = top + static_cast<float>(l) * lineAdvance;
        line.baselineY = line.top + ascender;
        line.firstGlyph = static_cast<int>(layout.glyphs.size());
        float pen = line.x;
        // Runs to next rather than end, so the spaces at a wrap also get glyphs, placed beyond the
        // line's width.
        for (size_t i = span.begin; i < span.next; ++i) {
            const Item& item = items[i];
            if (item.cp == U'\n') break;
            // Skips the first item's kerning just as SpanWidth does; the two must agree or the
            // glyphs would not match the measured width.
            if (i > span.begin) pen += item.kern;
            // Control characters such as tabs get no glyph, but still move the pen below.
            if (item.cp >= 0x20) {
                layout.glyphs.push_back({item.cp, item.byte, static_cast<int>(l), pen, item.advance,
                                         item.bold, item.hasColor, item.color});
            }
            pen += item.advance;
        }
        line.glyphCount = static_cast<int>(layout.glyphs.size()) - line.firstGlyph;
        // Counts the spaces and the break that ended the line too, so the total reaches
        // characterCount when all lines are kept.
        layout.visibleCharacterCount += static_cast<int>(span.next - span.begin);
        layout.lines.push_back(line);
    }
    layout.lineCount = static_cast<int>(layout.lines.size());
    return layout;
}

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::string_view utf8, const TextSettings& settings) {
    std::vector<Item> items = ReadItems(utf8, settings);
    if (!settings.bestFit) return Arrange(font, utf8, items, settings, std::max(1, settings.fontSize));

    const int minSize = std::max(1, settings.minSize);
    const int maxSize = settings.maxSize;
    // An empty size range gives a layout with no lines, though the characters are still counted.
    if (maxSize < minSize) {
        TextLayout empty;
        empty.characterCount = static_cast<int>(items.size());
        return empty;
    }
    // Tries sizes from the largest down and takes the first that shows everything, at the cost of
    // a full layout per attempt. With 10 to 40 it tests 40 to 11; the minimum is used below
    // without a test, so text may still be cut there.
    for (int size = maxSize; size > minSize; --size) {
        // A size whose first line is already taller than the rectangle cannot show anything.
        if (settings.verticalOverflow == VerticalWrapMode::Truncate && !items.empty() &&
            font.LineHeight(size) > settings.extents.y + kFitTolerance)
            continue;
        TextLayout layout = Arrange(font, utf8, items, settings, size);
        if (layout.AllVisible()) return layout;
    }
    return Arrange(font, utf8, items, settings, minSize);
}

int TextLayout::BestFitSize(const Font& font, std::string_view utf8, const TextSettings& settings) {
    // Works on a copy, so the caller's settings keep their own best-fit flag.
    TextSettings fit = settings;
    fit.bestFit = true;
    return Build(font, utf8, fit).fontSize;
}

int TextLayout::LineCount(const Font& font, std::string_view utf8, const TextSettings& settings,
                          float width) {
    TextSettings measure = settings;
    measure.bestFit = false;
    measure.horizontalOverflow = HorizontalWrapMode::Wrap;
    // Without truncation, lineCount covers all the lines, and the height in the extents no longer
    // affects the result.
    measure.verticalOverflow = VerticalWrapMode::Overflow;
    measure.extents.x = width;
    return Build(font, utf8, measure).lineCount;
}

}  // namespace engine
