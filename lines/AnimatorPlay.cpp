/*
 * Links a one-time animation to the solidity of the colliders: Awake looks up the animator,
 * subscribes to EndDrag and makes the colliders passable, then OnStart fires the animation and
 * schedules the change back. That change is scheduled even when no animator is found.
 */
#include "lines/AnimatorPlay.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/Timer.h"

ENGINE_REGISTER_TYPE(AnimatorPlay) {
    t.Field("animTriggerStr", &AnimatorPlay::animTriggerStr);
    t.Field("delayTime", &AnimatorPlay::delayTime);
    t.Field("isControlCollider", &AnimatorPlay::isControlCollider);
    t.Operation("ColliderTriggerActive", &AnimatorPlay::ColliderTriggerActive);
}

void AnimatorPlay::Awake() {
    mAnimator = GetComponentInChildren<engine::Animator>();
    Subscribe();
    ColliderTriggerActive(true);
}

void AnimatorPlay::ColliderTriggerActive(bool isActive) {
    // With isControlCollider off the colliders keep their own settings, though OnStart still
    // creates the timer.
    if (!isControlCollider) return;
    for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>()) c->SetIsTrigger(isActive);
}

void AnimatorPlay::OnStart() {
    // Children woken in the same activation as the gadget may not have counted as active at its Awake.
    if (!mAnimator) mAnimator = GetComponentInChildren<engine::Animator>();
    if (engine::Animator* a = mAnimator.get())
        a->SetTrigger(animTriggerStr);
    else
        engine::Log::Format(engine::LogLevel::Warning, NoAnimatorText, gameObject()->name());
    // Bound to this gadget, which may be destroyed before delayTime is over.
    Timer::Creator(delayTime, engine::BindAlive(this, [](AnimatorPlay& g) { g.ColliderTriggerActive(false); }));
}
