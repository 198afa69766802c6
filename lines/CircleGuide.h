#pragma once
// The round hole: a circle through the target's corners.
#include "lines/GuideBase.h"

class CircleGuide : public GuideBase {
    ENGINE_TYPE(CircleGuide, GuideBase)
public:
    float radius = 0;
    float startRadius = 0;

    void Guide(engine::Canvas* canvas, engine::RectTransform* target, float scale, float time) override;
    void Guide(engine::Canvas* canvas, engine::RectTransform* target) override;
    void Update() override;
};
