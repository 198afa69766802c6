/*
 * Completes a guide step on one tap. OnEnable arms the step; the button's click or Update's watch
 * on the pointer then leads to OnClickExcute, which disarms it and reports. mSeenPress keeps
 * Update from judging the same press twice.
 */
#include "rewards/MMOGuideTap.h"

#include "engine/core/BindAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

ENGINE_REGISTER_TYPE(MMOGuideTap) {
    t.Field("mRctFocusArea", &MMOGuideTap::mRctFocusArea);
    t.Field("mBtnExcute", &MMOGuideTap::mBtnExcute);
    t.Field("mGobTip", &MMOGuideTap::mGobTip);
}

void MMOGuideTap::Awake() {
    if (!mBtnExcute) return;
    mBtnExcute->onClick.AddListener(engine::BindAlive(this, &MMOGuideTap::OnClickExcute), this);
}

void MMOGuideTap::OnEnable() { EnableStep(); }

void MMOGuideTap::EnableStep() {
    mIsArmed = true;
    // Presses from before the step showed do not count.
    mSeenPress = engine::EventSystem::pointerEventData().clickTime;
    if (mGobTip) mGobTip->SetActive(true);
}

void MMOGuideTap::Update() {
    if (!mIsArmed || !mRctFocusArea) return;
    const engine::PointerEventData& e = engine::EventSystem::pointerEventData();
    // A press the step has not seen yet, and it is over (released, not dragging).
    if (e.clickTime == mSeenPress || e.eligibleForClick || e.dragging) return;
    // Marked as seen before the area test, so a tap outside is used up instead of being tested
    // again each frame.
    mSeenPress = e.clickTime;
    const engine::RectTransform* area = mRctFocusArea.get();
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(area, e.pressPosition, nullptr) &&
        engine::RectTransformUtility::RectangleContainsScreenPoint(area, e.position, nullptr))
        OnClickExcute();
}

void MMOGuideTap::OnClickExcute() {
    if (!mIsArmed || !isActiveAndEnabled()) return;
    // Disarmed before the callback, so a tap noticed by both the button and Update counts once,
    // and a step re-armed inside the callback stays armed.
    mIsArmed = false;
    if (DelExcute) DelExcute();
}
