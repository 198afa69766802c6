/*
 * Holds one colour per state plus a multiplier and a fade duration as plain data, and lists them
 * in Reflect under the names used for serialization. The defaults are white with slightly darker
 * greys.
 */
#pragma once
// The colours a Selectable tints its target graphic with in each state.
#include "engine/core/Math.h"
#include "engine/core/Serialize.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    // The same grey as pressed, but at about half opacity, which tells the two states apart.
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    // A field added to the struct needs its own entry here to become part of the record.
    static void Reflect(RecordBuilder<ColorBlock>& r) {
        r.Field("normalColor", &ColorBlock::normalColor);
        r.Field("highlightedColor", &ColorBlock::highlightedColor);
        r.Field("pressedColor", &ColorBlock::pressedColor);
        r.Field("selectedColor", &ColorBlock::selectedColor);
        r.Field("disabledColor", &ColorBlock::disabledColor);
        r.Field("colorMultiplier", &ColorBlock::colorMultiplier);
        r.Field("fadeDuration", &ColorBlock::fadeDuration);
    }
};

}  // namespace engine
