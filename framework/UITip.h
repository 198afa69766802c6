#pragma once
// The short message pop-up: it shows the text it was opened with (its ParamData) and closes itself a
// second later; opened again while it is up, it shows the newest text for another second. FlyTo is its rise-and-fade animation of a graphic, which closes the form at its end.
#include <string_view>

#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/BaseUIForm.h"

class UITip : public BaseUIForm {
    ENGINE_TYPE(UITip, BaseUIForm)
public:
    // Name of the child that shows the message.
    static constexpr std::string_view TipTextName = "Text_Tip";
    // The operation SetData calls later by name, and how much later (seconds).
    static constexpr std::string_view DelayedOperation = "CloseUIForm";
    static constexpr float ShowSeconds = 1.0f;
    static constexpr std::string_view NoTextText = "UITip: no text child named ";

    UITip();

    engine::Ref<engine::Text> Text_Tip;
    // Rises of FlyTo's two legs above the graphic's start height.
    float moveValue1 = 200.0f;
    float moveValue2 = 400.0f;
    // The running FlyTo animation.
    engine::Sequence mySequence;

    // From transparent, up moveValue1 while fading in (0.5 s), a 1 s pause, then up to moveValue2 above
    // the same start while fading out (0.5 s); then the form closes.
    void FlyTo(engine::Graphic* graphic);

    void Binding() override;
    void ListenerAdd() override {}
    void ListenerRemove() override {}
    void SetData() override;
    void ShownAgain() override;

    // The text a tip argument stands for: a text given as std::string, string_view or C string; other
    // kinds and none give the empty text.
    static std::string TextOf(const std::any& data);
};
