#pragma once
// Waiting gadget: its colliders are passable (triggers) from creation; on the first line it fires the
// trigger animTriggerStr of the first animator on its object or below and, delayTime seconds later, makes
// the colliders solid.
#include <string>

#include "engine/anim/Animator.h"
#include "lines/AwaitGadget.h"

class AnimatorPlay : public AwaitGadget {
    ENGINE_TYPE(AnimatorPlay, AwaitGadget)
public:
    static constexpr std::string_view NoAnimatorText = "AnimatorPlay: no animator below ";
    std::string animTriggerStr;
    float delayTime = 0.5f;
    bool isControlCollider = true;
    void Awake() override;
    void ColliderTriggerActive(bool isActive);

    engine::Animator* animator() const { return mAnimator.get(); }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Animator> mAnimator;
};
