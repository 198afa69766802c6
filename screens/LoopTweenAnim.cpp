#include "screens/LoopTweenAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_REGISTER_TYPE(LoopTweenAnim) { t.Field("loopAnimType", &LoopTweenAnim::loopAnimType); }

void LoopTweenAnim::Awake() {
    if (loopAnimType == LoopAnimType::HeartBeat) HeartBeat(transform());
}

void LoopTweenAnim::HeartBeat(Transform* target) {
    if (!target) return;
    target->SetEulerAngles({0, 0, -10});
    Tweens::Rotate(target, {0, 0, 10}, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    target->SetLocalScale(Vector3::one() * 0.8f);
    Tweens::Scale(target, 1.0f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}
