/*
 * Turns the spinner each frame by speed times unscaled frame time: 360 over 1/60 s gives 6
 * degrees.
 */
#include "rewards/MMOUIWaiting.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

ENGINE_REGISTER_TYPE(MMOUIWaiting) {
    t.Field("mRotateSpeed", &MMOUIWaiting::mRotateSpeed);
    t.Field("mTsfLoading", &MMOUIWaiting::mTsfLoading);
}

void MMOUIWaiting::Update() {
    if (mTsfLoading) mTsfLoading->Rotate(engine::Vector3(0, 0, mRotateSpeed * engine::Time::unscaledDeltaTime()));
}
