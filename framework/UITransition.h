#pragma once
// The black full-screen form of a scene change: it fades in and reports that, and later fades out and
// closes itself. A pop-up form.
#include <functional>
#include <string_view>

#include "engine/ui/Image.h"
#include "framework/BaseUIForm.h"

class UITransition : public BaseUIForm {
    ENGINE_TYPE(UITransition, BaseUIForm)
public:
    // Name of the child whose image is faded.
    static constexpr std::string_view TransitionImageName = "Img_Transition";
    static constexpr std::string_view NoImageText = "UITransition: no image to fade named ";

    UITransition();

    // Seconds of each fade (designer data).
    float transitionTime = 0.5f;
    // Run when a fade-in completes; assigned, not added to, so a later scene change replaces the handler
    // of an earlier one. Kept after it runs.
    std::function<void()> DelFadeInDone;
    // Run when a fade-out completes, after the form has closed.
    std::function<void()> DelFadeOutDone;
    engine::Ref<engine::Image> Img_Transition;

    // Transparent to opaque black over transitionTime, then DelFadeInDone.
    void FadeIn();
    // Opaque to transparent black over transitionTime, then the form closes and DelFadeOutDone runs.
    void FadeOut();

    void Binding() override;
    void ListenerAdd() override {}
    void ListenerRemove() override {}
    void SetData() override;

private:
    // The image, with its running fades stopped (not completed) and its colour set to `start`.
    engine::Image* Restart(engine::Color start);
};
