/*
 * Adds a radius to the centre that GuideBase computes and writes it to the same mask material. The
 * timed Guide frames the target first, then enlarges the radius and starts the scale-in that
 * Update plays.
 */
#include "lines/CircleGuide.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE(CircleGuide) {}

void CircleGuide::Guide(engine::Canvas* canvas, engine::RectTransform* target) {
    GuideBase::Guide(canvas, target);
    const float w = (targetCorners[3].x - targetCorners[0].x) * 0.5f;
    const float h = (targetCorners[1].y - targetCorners[0].y) * 0.5f;
    // Half the diagonal of the target: a 60 by 80 control gives halves of 30 and 40, so the radius
    // is 50.
    radius = std::sqrt(h * h + w * w);
    if (engine::Material* material = maskMaterial.get()) material->SetFloat(RadiusProperty, radius);
}

void CircleGuide::Guide(engine::Canvas* canvas, engine::RectTransform* target, float scale, float time) {
    Guide(canvas, target);
    startRadius = radius * scale;
    if (engine::Material* material = maskMaterial.get()) material->SetFloat(RadiusProperty, startRadius);
    StartScaleIn(time);
}

void CircleGuide::Update() {
    GuideBase::Update();
    if (!isAnimating) return;
    const float t = std::clamp(animProgress, 0.0f, 1.0f);
    if (engine::Material* material = maskMaterial.get())
        material->SetFloat(RadiusProperty, startRadius + (radius - startRadius) * t);
}
