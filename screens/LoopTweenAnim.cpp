/*
 * Starts two endless tweens on its own transform at Awake, one for rotation and one for size.
 */
#include "screens/LoopTweenAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_TYPE(LoopTweenAnim) { t.Field("loopAnimType", &LoopTweenAnim::loopAnimType); }

void LoopTweenAnim::Awake() {
    if (loopAnimType == LoopAnimType::HeartBeat) HeartBeat(transform());
}

void LoopTweenAnim::HeartBeat(engine::Transform* target) {
    if (!target) return;
    // The yoyo swings between the value at its start and the target, so the start angle is set
    // first, as is the start size below.
    target->SetLocalEulerAngles({0, 0, -10});
    engine::Tweens::Rotate(target, {0, 0, 10}, 0.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    target->SetLocalScale(engine::Vector3(0.8f, 0.8f, 0.8f));
    engine::Tweens::Scale(target, 1.0f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}
