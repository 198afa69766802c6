#pragma once
// A guide step done by a tap on its button once the step is showing (armed).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "rewards/MMOGuideStep.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class MMOGuideTap : public MMOGuideStep {
    ENGINE_TYPE(MMOGuideTap, MMOGuideStep)
public:
    void Awake() override;
    void OnEnable() override;
    void EnableStep();
    void OnClickExcute();
    bool IsArmed() const { return mIsArmed; }
    engine::Button* ExcuteButton() const { return mBtnExcute.get(); }

private:
    engine::Ref<engine::RectTransform> mRctFocusArea;
    engine::Ref<engine::Button> mBtnExcute;
    engine::Ref<engine::GameObject> mGobTip;
    bool mIsArmed = false;
};
