/*
 * Keeps the half size that fits the target beside the half size a scale-in starts from, so that
 * Update can blend between them.
 */
#pragma once
// The rectangular hole: the target's own rectangle.
#include "lines/GuideBase.h"

class RectGuide : public GuideBase {
    ENGINE_TYPE(RectGuide, GuideBase)
public:
    float halfWidth = 0;
    float halfHeight = 0;
    float startHalfWidth = 0;
    float startHalfHeight = 0;

    void Guide(engine::Canvas* canvas, engine::RectTransform* target, float scale, float time) override;
    void Guide(engine::Canvas* canvas, engine::RectTransform* target) override;
    void Update() override;
};
