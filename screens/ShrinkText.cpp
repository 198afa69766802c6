#include "screens/ShrinkText.h"

ENGINE_REGISTER_TYPE(ShrinkText) {}

int ShrinkText::VisibleLines() const {
    layout();  // lays the text out when something changed since the last layout
    return mVisibleLines;
}

engine::TextLayout ShrinkText::GenerateLayout(const engine::TextSettings& settings) const {
    // The preferred-size measures lay the text out with other overflow settings; only the text's own
    // layout in its rectangle counts for VisibleLines.
    const bool ownLayout = settings.bestFit == resizeTextForBestFit() &&
                           settings.horizontalOverflow == horizontalOverflow() &&
                           settings.verticalOverflow == verticalOverflow();
    engine::TextLayout result;
    if (!settings.bestFit) {
        result = engine::TextLayout::Build(font(), text(), settings);
    } else if (settings.maxSize >= settings.minSize) {
        engine::TextSettings fixed = settings;
        fixed.bestFit = false;
        for (int size = settings.maxSize; size >= settings.minSize; --size) {
            fixed.fontSize = size;
            result = engine::TextLayout::Build(font(), text(), fixed);
            if (result.AllVisible()) break;
        }
    }
    if (ownLayout) mVisibleLines = result.lineCount;
    return result;
}
