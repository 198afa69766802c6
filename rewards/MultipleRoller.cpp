/*
 * Moves the needle, then derives the multiplier from the position just written. Update must
 * therefore set the needle's position before it calls SetMultiple, which reads it back and reports
 * through DelRolling.
 */
#include "rewards/MultipleRoller.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(MultipleRoller) {
    t.Field("mRctNeedle", &MultipleRoller::mRctNeedle);
    t.Field("mRollArea", &MultipleRoller::mRollArea);
    t.Field("m3XArea", &MultipleRoller::m3XArea);
    t.Field("m2XArea", &MultipleRoller::m2XArea);
    t.Field("m1_5XArea", &MultipleRoller::m1_5XArea);
    t.Field("mRollSpeed", &MultipleRoller::mRollSpeed);
    t.Field("IsRolling", &MultipleRoller::IsRolling);
}

void MultipleRoller::Update() {
    if (!IsRolling || !mRctNeedle) return;
    engine::Vector3 pos = mRctNeedle->localPosition();
    pos.x += static_cast<float>(mDirection) * mRollSpeed * engine::Time::deltaTime();
    // The direction is set by the side reached, not flipped, so a needle resting on an end always
    // turns inward.
    if (pos.x >= mRollArea.y) {
        mDirection = -1;
        pos.x = mRollArea.y;
    } else if (pos.x <= mRollArea.x) {
        mDirection = 1;
        pos.x = mRollArea.x;
    }
    mNeedlePos = pos;
    mRctNeedle->SetLocalPosition(pos);
    SetMultiple();
}

void MultipleRoller::SetMultiple() {
    // The absolute value mirrors the areas: with the defaults, -100 becomes 100, lies in 60 to 150
    // and gives 2.
    const float a = std::fabs(mRctNeedle ? mRctNeedle->localPosition().x : 0.0f);
    if (IsInArea(a, m3XArea))
        mMultiple = 3.0f;
    else if (IsInArea(a, m2XArea))
        mMultiple = 2.0f;
    else if (IsInArea(a, m1_5XArea))
        mMultiple = 1.5f;
    else
        mMultiple = 1.0f;
    if (DelRolling) DelRolling(mMultiple);
}
