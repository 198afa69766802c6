/*
 * Shows a short text that slides up while fading in, then goes back the same way and closes. Each
 * opening first kills the earlier tweens, so a tip opened again gets its full time instead of
 * being cut short by the previous closing tween.
 */
#include "rewards/MMOUITip.h"

#include "engine/core/BindAlive.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_TYPE(MMOUITip) {
    t.Field("mCvsBg", &MMOUITip::mCvsBg);
    t.Field("mRctBg", &MMOUITip::mRctBg);
    t.Field("mTxtTip", &MMOUITip::mTxtTip);
}

void MMOUITip::OnOpen() {
    MMOUIBase::OnOpen();
    if (!mCvsBg || !mRctBg) return;
    engine::Tween::Kill(mCvsBg.get());
    engine::Tween::Kill(mRctBg.get());
    mCvsBg->SetAlpha(0.0f);
    mRctBg->SetAnchoredPosition(engine::Vector2(0, -100));
    engine::Tweens::Fade(mCvsBg.get(), 1.0f, 0.3f);
    engine::Tweens::AnchorPosY(mRctBg.get(), 100.0f, 0.3f);
    // Delays count from the opening: in by 0.3 s, held for 1 s, out from 1.3 s to 1.6 s.
    engine::Tweens::Fade(mCvsBg.get(), 0.0f, 0.3f).SetDelay(1.3f);
    engine::Tweens::AnchorPosY(mRctBg.get(), -100.0f, 0.3f)
        .SetDelay(1.3f)
        .OnComplete(engine::BindAlive(this, &MMOUITip::Close));
}

void MMOUITip::SetTip(const std::string& pTipStr) {
    if (mTxtTip) mTxtTip->SetText(pTipStr);
}

std::string MMOUITip::Tip() const { return mTxtTip ? mTxtTip->text() : std::string(); }
