/*
 * Sends a tappable bubble up the screen on each opening. The form closes when the flight completes
 * or when the bubble is tapped, whichever comes first.
 */
#include "rewards/MMOUIBubble.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOUIBubble) {
    t.Field("mRctBubble", &MMOUIBubble::mRctBubble);
    t.Field("mBtnBubble", &MMOUIBubble::mBtnBubble);
}

engine::RectTransform* MMOUIBubble::Bubble() const { return mRctBubble.get(); }
engine::Button* MMOUIBubble::BubbleButton() const { return mBtnBubble.get(); }

void MMOUIBubble::OnInit() {
    BindBtn(mBtnBubble.get(), engine::BindAlive(this, &MMOUIBubble::OnClickBubble));
}

void MMOUIBubble::OnOpen() {
    if (!mRctBubble) return;
    mRctBubble->gameObject()->SetActive(true);
    engine::Tween::Kill(mRctBubble.get());
    const float x0 = static_cast<float>(MMOUtils::RandomInt(-370, 369));
    const float x1 = static_cast<float>(MMOUtils::RandomInt(-370, 369));
    // Start and end x are drawn separately, so the path can slant; y covers 2640 units in 10 s,
    // 264 a second.
    mRctBubble->SetAnchoredPosition(engine::Vector2(x0, -EdgeY));
    engine::Tweens::AnchorPos(mRctBubble.get(), engine::Vector2(x1, EdgeY), FlightSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::BindAlive(this, &MMOUIBubble::Close));
}

void MMOUIBubble::OnClickBubble() {
    if (DelClickBubble) DelClickBubble();
    // The flight is stopped before closing so that its completion can't call Close a second time
    // or cut short a later opening.
    if (mRctBubble) engine::Tween::Kill(mRctBubble.get());
    Close();
}
