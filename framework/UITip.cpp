/*
 * Shows a text taken from ParamData and schedules its own closing by name. SetData resets the
 * text's position and starts the closing timer, and ShownAgain runs it afresh; FlyTo is a separate
 * path that closes the form when its animation completes.
 */
#include "framework/UITip.h"

#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "common/GameConst.h"
#include "framework/NodeHelp.h"

ENGINE_REGISTER_TYPE(UITip) {
    t.Field("moveValue1", &UITip::moveValue1);
    t.Field("moveValue2", &UITip::moveValue2);
}

UITip::UITip() { CurrentUIType().UIForms_Type = UIFormType::PopUp; }

void UITip::Binding() {
    Text_Tip = NodeHelp::GetTheChildNodeComponentScripts<engine::Text>(gameObject(), TipTextName);
    if (!Text_Tip) engine::Log::Format(engine::LogLevel::Error, NoTextText, TipTextName);
}

// any_cast matches the exact stored type, so each kind of text is tried in turn. A null C string
// gives an empty text; other types give GameConst::DefaultText.
std::string UITip::TextOf(const std::any& data) {
    if (const auto* s = std::any_cast<std::string>(&data)) return *s;
    if (const auto* v = std::any_cast<std::string_view>(&data)) return std::string(*v);
    if (const auto* c = std::any_cast<const char*>(&data)) return *c ? std::string(*c) : std::string();
    return std::string(GameConst::DefaultText);
}

void UITip::SetData() {
    mySequence.Kill(false);
    if (engine::Text* text = Text_Tip.get()) {
        text->SetText(TextOf(ParamData));
        if (auto* parent = dynamic_cast<engine::RectTransform*>(text->transform()->parent()))
            parent->SetAnchoredPosition(engine::Vector2::zero());
        if (auto* own = text->rectTransform()) own->SetAnchoredPosition(engine::Vector2::zero());
    }
    Invoke(DelayedOperation, ShowSeconds);
}

void UITip::ShownAgain() {
    // Without this the first closing call would still be due: opened at 0 s and again at 0.6 s,
    // the tip would close at 1.0 s instead of 1.6 s.
    CancelInvoke(DelayedOperation);
    SetData();
}

void UITip::FlyTo(engine::Graphic* graphic) {
    if (!graphic) {
        engine::Log::Error(GameConst::NoGraphicText);
        return;
    }
    engine::Color c = graphic->color();
    graphic->SetColor(engine::Color(c.r, c.g, c.b, 0));
    engine::Transform* node = graphic->transform();
    const float y0 = node->position().y;
    mySequence.Kill(false);
    mySequence = engine::Sequence::Create();
    // Both heights count from y0: with y0 = 100 and the default rises, the graphic reaches 300 at
    // 0.5 s, waits until 1.5 s and reaches 500 at 2.0 s. Join runs each fade alongside the move
    // before it.
    mySequence.Append(engine::Tweens::MoveY(node, y0 + moveValue1, 0.5f))
        .Join(engine::Tweens::ColorTo(graphic, engine::Color(c.r, c.g, c.b, 1), 0.5f))
        .AppendInterval(1.0f)
        .Append(engine::Tweens::MoveY(node, y0 + moveValue2, 0.5f))
        .Join(engine::Tweens::ColorTo(graphic, engine::Color(c.r, c.g, c.b, 0), 0.5f))
        .OnComplete(engine::BindAlive(this, &UITip::CloseUIForm));
}
