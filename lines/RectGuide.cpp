/*
 * Fits a rectangular hole in the mask material to the target by halving the distances between its
 * corners. The overload with a scale first writes a scaled size and starts the scale-in, after
 * which Update blends from that size to the fitted one.
 */
#include "lines/RectGuide.h"

#include <algorithm>

ENGINE_REGISTER_TYPE(RectGuide) {}

namespace {

void WriteSize(engine::Material* material, float halfWidth, float halfHeight) {
    if (!material) return;
    material->SetFloat(GuideBase::HalfWidthProperty, halfWidth);
    material->SetFloat(GuideBase::HalfHeightProperty, halfHeight);
}

}  // namespace

void RectGuide::Guide(engine::Canvas* canvas, engine::RectTransform* target) {
    GuideBase::Guide(canvas, target);
    halfWidth = (targetCorners[3].x - targetCorners[0].x) * 0.5f;
    halfHeight = (targetCorners[1].y - targetCorners[0].y) * 0.5f;
    WriteSize(maskMaterial.get(), halfWidth, halfHeight);
}

void RectGuide::Guide(engine::Canvas* canvas, engine::RectTransform* target, float scale, float time) {
    // Must come first, because the start size is taken from the fitted one: a halfWidth of 100 and
    // a scale of 3 start at 300.
    Guide(canvas, target);
    startHalfWidth = halfWidth * scale;
    startHalfHeight = halfHeight * scale;
    WriteSize(maskMaterial.get(), startHalfWidth, startHalfHeight);
    StartScaleIn(time);
}

void RectGuide::Update() {
    GuideBase::Update();
    if (!isAnimating) return;
    const float t = std::clamp(animProgress, 0.0f, 1.0f);
    WriteSize(maskMaterial.get(), startHalfWidth + (halfWidth - startHalfWidth) * t,
              startHalfHeight + (halfHeight - startHalfHeight) * t);
}
