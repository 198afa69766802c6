/*
 * Holds the target's corners and centre, the mask material and the scale-in progress that the hole
 * shapes build on. The two-argument Guide fills the geometry, and a shape's override calls it
 * before working out its own size. StartScaleIn and Update only move the progress; turning it into
 * a size is left to the shape.
 */
#include "lines/GuideBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE(GuideBase) {}

engine::Vector2 GuideBase::WorldToScreenPoints(engine::Canvas* canvas, engine::Vector3 world) {
    if (!canvas) return {world.x, world.y};
    // An overlay canvas is drawn without a camera, so null is passed; both conversions below must
    // use the same camera.
    engine::Camera* camera =
        canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(), screen, camera, local);
    return local;
}

void GuideBase::Guide(engine::Canvas* /*canvas*/, engine::RectTransform* /*target*/, float /*scale*/,
                      float /*time*/) {}

void GuideBase::Guide(engine::Canvas* canvas, engine::RectTransform* target) {
    auto* image = GetComponent<engine::Image>();
    maskMaterial = engine::Ref<engine::Material>(image ? image->material() : nullptr);
    guideTarget = engine::Ref<engine::RectTransform>(target);
    // Without a target, the corners and centre keep their earlier values.
    if (!target) return;
    engine::Vector3 world[4];
    target->GetWorldCorners(world);
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 local = WorldToScreenPoints(canvas, world[i]);
        targetCorners[static_cast<size_t>(i)] = {local.x, local.y, 0};
    }
    const engine::Vector3& c0 = targetCorners[0];
    const engine::Vector3& c1 = targetCorners[1];
    const engine::Vector3& c3 = targetCorners[3];
    // Corner 0 plus half the width and height: with c0 (10, 20), c3.x 110 and c1.y 80 the centre
    // is (60, 50).
    targetCenter = {c0.x + (c3.x - c0.x) * 0.5f, c0.y + (c1.y - c0.y) * 0.5f, 0};
    if (engine::Material* material = maskMaterial.get())
        material->SetVector(CenterProperty, {targetCenter.x, targetCenter.y, 0, 0});
}

void GuideBase::StartScaleIn(float time) {
    isAnimating = true;
    animDuration = time;
    animProgress = 0;
}

void GuideBase::Update() {
    if (!isAnimating) return;
    // A zero-length scale-in ends in its first frame, even when no time passed.
    animProgress = animDuration > 0 ? animProgress + engine::Time::deltaTime() / animDuration : 1.0f;
    if (animProgress >= 1.0f) {
        isAnimating = false;
        animProgress = 0;
    }
}
