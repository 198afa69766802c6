#pragma once
// The health-bar marker: a current fill, a trailing fill that follows it, and a fade out when empty.
#include "framework/HUDBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class HpStateBar : public HUDBase {
    ENGINE_TYPE(HpStateBar, HUDBase)
public:
    static constexpr std::string_view NoGroupText = "HpStateBar: no canvas group on ";

    engine::Ref<engine::RectTransform> mRectBar;
    engine::Ref<engine::Image> mImgCurrent;
    engine::Ref<engine::Image> mImgStay;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    engine::Vector2 mBarSize{120, 15};

    void InitStateBar(bool pInitHide, float pInitRatio, engine::Color pHpColor, float pSize);
    void RefreshHP(float pToRatio);
    void FadeOut();

    void OnRelease() override;
    void OnCreated() override;
    void OnInit() override { HUDBase::OnInit(); }
};
