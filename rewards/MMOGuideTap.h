#pragma once
// A guide step done by a tap once the step is showing (armed): a tap on its own button, or, when the
// step marks a focus area (the spotlight hole), a tap that begins and ends inside that area. Such a tap
// passes through the overlay to the control beneath, which handles it as usual; the step only watches
// the event system's pointer to learn of it.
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
    void Update() override;
    void EnableStep();
    void OnClickExcute();
    bool IsArmed() const { return mIsArmed; }
    engine::Button* ExcuteButton() const { return mBtnExcute.get(); }
    engine::RectTransform* FocusArea() const { return mRctFocusArea.get(); }

private:
    engine::Ref<engine::RectTransform> mRctFocusArea;
    engine::Ref<engine::Button> mBtnExcute;
    engine::Ref<engine::GameObject> mGobTip;
    bool mIsArmed = false;
    // The press time of the last press the step has seen (the event system stamps each press).
    float mSeenPress = 0;
};
