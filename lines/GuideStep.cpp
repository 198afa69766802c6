/*
 * Steps form a chain through NextStep. Start looks up the canvas and overlay, then schedules
 * FrameTarget, which passes the step's target and animation values to the overlay. A click
 * switches this step off and either activates the next one or closes the overlay.
 */
#include "lines/GuideStep.h"

#include "engine/core/BindAlive.h"
#include "framework/UIManager.h"
#include "framework/Utilities.h"

ENGINE_REGISTER_TYPE(GuideStep) {
    t.Field("guideType", &GuideStep::guideType);
    t.Field("animTime", &GuideStep::animTime);
    t.Field("startScale", &GuideStep::startScale);
    t.Field("rect", &GuideStep::rect);
    t.Field("NextStep", &GuideStep::NextStep);
    t.Operation("NextStepClick", &GuideStep::NextStepClick);
}

void GuideStep::Start() {
    guideCanvas = engine::Ref<engine::Canvas>(UIManager::GetInstance()->UICanvas());
    guideController = engine::Ref<GuideController>(GetComponentInParent<GuideController>(true));
    Utilities::SetByTime(FrameDelay, engine::BindAlive(this, &GuideStep::FrameTarget), this);
}

void GuideStep::FrameTarget() {
    if (GuideController* controller = guideController.get())
        controller->Guide(guideCanvas.get(), rect.get(), guideType, startScale, animTime);
}

void GuideStep::NextStepClick() {
    GuideController* controller = guideController.get();
    // A click may arrive before Start has filled the reference.
    if (!controller) controller = GetComponentInParent<GuideController>(true);
    gameObject()->SetActive(false);
    // This branch returns before the flag is saved, so completion is recorded at the end of the
    // chain.
    if (engine::GameObject* next = NextStep.get()) {
        next->SetActive(true);
        return;
    }
    if (!controller) return;
    controller->SetActive(false);
    controller->SetSaveCompleteGuide();
}
