#pragma once
// A text whose best fit picks the largest font size, from the maximum down to the minimum, at which every
// character is laid out (the minimum, with characters cut, when none fits), and which reports the lines
// of its last layout. Layout uses the font's real metrics; the renderer draws the layout glyph by glyph.
#include "engine/ui/Text.h"

class ShrinkText : public engine::Text {
    ENGINE_TYPE(ShrinkText, engine::Text)
public:
    // Lines of the last layout of the text in its rectangle; 0 until it is laid out.
    int VisibleLines() const;
    void SetVisibleLines(int lines) { mVisibleLines = lines; }

protected:
    engine::TextLayout GenerateLayout(const engine::TextSettings& settings) const override;

private:
    mutable int mVisibleLines = 0;
};
