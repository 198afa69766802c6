/*
 * Drives one image through two tweened fades that share Restart, which stops the previous fade
 * before a new one starts. Binding has to find the image before either fade can run; without it a
 * fade logs an error and returns, so neither its handler nor the closing of the form happens.
 */
#include "framework/UITransition.h"

#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenTargets.h"
#include "framework/NodeHelp.h"

ENGINE_REGISTER_TYPE(UITransition) {
    t.Field("transitionTime", &UITransition::transitionTime);
    t.Operation("FadeIn", &UITransition::FadeIn);
    t.Operation("FadeOut", &UITransition::FadeOut);
}

UITransition::UITransition() { CurrentUIType().UIForms_Type = UIFormType::PopUp; }

void UITransition::Binding() {
    Img_Transition =
        NodeHelp::GetTheChildNodeComponentScripts<engine::Image>(gameObject(), TransitionImageName);
}

void UITransition::SetData() {
    // Fully transparent black, so nothing shows until a fade starts.
    if (engine::Image* image = Img_Transition.get()) image->SetColor(engine::Color(0, 0, 0, 0));
}

engine::Image* UITransition::Restart(engine::Color start) {
    engine::Image* image = Img_Transition.get();
    if (!image) {
        engine::Log::Format(engine::LogLevel::Error, NoImageText, TransitionImageName);
        return nullptr;
    }
    image->SetColor(start);
    engine::Tween::Kill(image, false);
    return image;
}

void UITransition::FadeIn() {
    engine::Image* image = Restart(engine::Color(0, 0, 0, 0));
    if (!image) return;
    engine::Tweens::Fade(image, 1.0f, transitionTime)
        .OnComplete(engine::BindAlive(this, [](UITransition& form) {
            if (!form.DelFadeInDone) return;
            auto done = form.DelFadeInDone;  // the handler may replace itself
            done();
        }));
}

void UITransition::FadeOut() {
    engine::Image* image = Restart(engine::Color(0, 0, 0, 1));
    if (!image) return;
    engine::Tweens::Fade(image, 0.0f, transitionTime)
        .OnComplete(engine::BindAlive(this, [](UITransition& form) {
            form.CloseUIForm();
            // The handler runs from a local copy, so it may assign DelFadeOutDone while running;
            // closing comes first, so it finds the form already closed.
            if (auto done = form.DelFadeOutDone) done();
        }));
}
