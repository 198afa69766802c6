/*
 * Chooses the hole shape for a tutorial step and decides which presses the overlay takes. Awake
 * gathers the image and the shapes and sets mReady only when the image and both materials exist.
 * Each Guide call stores the target for the press test, then lets ShapeFor pick the shape that
 * draws the hole.
 */
#include "lines/GuideController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE(GuideController) {
    t.Field("saveString", &GuideController::saveString);
    t.Field("rectMat", &GuideController::rectMat);
    t.Field("circleMat", &GuideController::circleMat);
    t.Operation("SetSaveCompleteGuide", &GuideController::SetSaveCompleteGuide);
}

void GuideController::Awake() {
    maskImage = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    if (!maskImage) {
        engine::Log::Error(MissingImageText);
        return;
    }
    if (!rectMat || !circleMat) {
        engine::Log::Error(MissingMaterialText);
        return;
    }
    circleGuide = engine::Ref<CircleGuide>(GetComponent<CircleGuide>());
    rectGuide = engine::Ref<RectGuide>(GetComponent<RectGuide>());
    mReady = true;
}

void GuideController::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

// Returns null before Awake has succeeded or for another type, and the Guide calls then draw
// nothing.
GuideBase* GuideController::ShapeFor(GuideType type) {
    if (!mReady) return nullptr;
    engine::Image* image = maskImage.get();
    if (type == GuideType::Circle) {
        // The material has to be on the image before the shape's Guide runs, because GuideBase
        // reads it from the image and writes the centre there.
        if (image) image->SetMaterial(circleMat.get());
        return circleGuide.get();
    }
    if (type == GuideType::Rect) {
        if (image) image->SetMaterial(rectMat.get());
        return rectGuide.get();
    }
    return nullptr;
}

void GuideController::Guide(engine::Canvas* canvas, engine::RectTransform* target, GuideType type) {
    // Stored even if no shape is found, so the press test below still follows the newest target.
    currentTarget = engine::Ref<engine::RectTransform>(target);
    if (GuideBase* shape = ShapeFor(type)) shape->Guide(canvas, target);
}

void GuideController::Guide(engine::Canvas* canvas, engine::RectTransform* target, GuideType type, float scale,
                            float time) {
    currentTarget = engine::Ref<engine::RectTransform>(target);
    if (GuideBase* shape = ShapeFor(type)) shape->Guide(canvas, target, scale, time);
}

// Stores true under saveString, the key that marks this guide as done.
void GuideController::SetSaveCompleteGuide() { engine::SaveStore::Save(saveString, true); }

bool GuideController::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* /*eventCamera*/) {
    engine::RectTransform* target = currentTarget.get();
    if (!target) return true;
    // Inside the target the answer is false, so the overlay lets the press through to the control
    // below; elsewhere it takes the press. With no target it takes them all.
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(target, screenPoint, nullptr);
}
