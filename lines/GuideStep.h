#pragma once
// One step of the tutorial: on its first active frame it finds the UI root canvas and its overlay, and
// 0.1 s later frames its target with a scale-in. NextStepClick ends it: the next step is shown, or, after
// the last one, the overlay hides and saves its completion.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "lines/GuideController.h"
#include "lines/GuideType.h"

class GuideStep : public engine::Behaviour {
    ENGINE_TYPE(GuideStep, engine::Behaviour)
public:
    // Seconds from the step's first frame to the framing of its target.
    static constexpr float FrameDelay = 0.1f;

    GuideType guideType = GuideType::Rect;
    engine::Ref<GuideController> guideController;
    engine::Ref<engine::Canvas> guideCanvas;
    float animTime = 1;
    float startScale = 2;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::GameObject> NextStep;

    void Start() override;
    void NextStepClick();

private:
    void FrameTarget();
};
