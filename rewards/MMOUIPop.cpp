/*
 * Animates a form's panel in when it opens and out before it closes. OnInit caches the panel that
 * both directions need, so an override has to call this OnInit for the animation to run.
 */
#include "rewards/MMOUIPop.h"

#include "engine/core/BindAlive.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_TYPE(MMOUIPop) {
    t.Field("mCvsBg", &MMOUIPop::mCvsBg);
    t.Field("mBtnClose", &MMOUIPop::mBtnClose);
}

void MMOUIPop::OnInit() {
    MMOUIBase::OnInit();
    if (mCvsBg) mRctPanel = mCvsBg->GetComponent<engine::RectTransform>();
    if (mBtnClose) {
        BindBtn(mBtnClose.get(), engine::BindAlive(this, &MMOUIPop::PopOut));
    }
}

void MMOUIPop::OnOpen() {
    MMOUIBase::OnOpen();
    if (!mCvsBg || !mRctPanel) return;
    // Tweens left from an unfinished PopOut would go on pulling alpha and scale to 0 while the
    // form opens again.
    engine::Tween::Kill(mCvsBg.get());
    engine::Tween::Kill(mRctPanel.get());
    mCvsBg->SetAlpha(0.0f);
    mRctPanel->SetLocalScale(engine::Vector3(0, 0, 0));
    engine::Tweens::Fade(mCvsBg.get(), 1.0f, PopDuration);
    engine::Tweens::Scale(mRctPanel.get(), 1.0f, PopDuration).SetEase(engine::Ease::OutBack);
}

void MMOUIPop::PopOut() {
    // With no panel to animate, the form closes at once.
    if (!mCvsBg || !mRctPanel) {
        Close();
        return;
    }
    engine::Tween::Kill(mCvsBg.get());
    engine::Tween::Kill(mRctPanel.get());
    engine::Tweens::Fade(mCvsBg.get(), 0.0f, PopDuration);
    // Both tweens last PopDuration, so the fade is also done when Close runs.
    engine::Tweens::Scale(mRctPanel.get(), 0.0f, PopDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete(engine::BindAlive(this, &MMOUIPop::Close));
}
