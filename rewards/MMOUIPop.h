#pragma once
// A module form that pops in and out: its panel (the object carrying mCvsBg) fades and scales up when
// the form opens and back down before it closes; the optional close button pops it out.
#include "engine/core/Object.h"
#include "rewards/MMOUIBase.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine

class MMOUIPop : public MMOUIBase {
    ENGINE_TYPE(MMOUIPop, MMOUIBase)
public:
    static constexpr float PopDuration = 0.3f;

    void OnInit() override;
    void OnOpen() override;

protected:
    // Fades and shrinks the panel, then closes the form.
    void PopOut();

    engine::Ref<engine::CanvasGroup> mCvsBg;
    engine::Ref<engine::Button> mBtnClose;
    engine::Ref<engine::RectTransform> mRctPanel;
};
