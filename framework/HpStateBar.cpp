/*
 * Shows a health ratio with two fills: RefreshHP sets the front one at once and tweens the one
 * behind it down or up to the same value. When the ratio reaches zero the steps chain through
 * tween completions: the trailing fill ends, FadeOut runs, then Destroy, which calls OnRelease to
 * stop the tweens and restore the alpha.
 */
#include "framework/HpStateBar.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

ENGINE_REGISTER_TYPE(HpStateBar) {
    t.Field("mRectBar", &HpStateBar::mRectBar);
    t.Field("mImgCurrent", &HpStateBar::mImgCurrent);
    t.Field("mImgStay", &HpStateBar::mImgStay);
    t.Field("mBarSize", &HpStateBar::mBarSize);
}

void HpStateBar::OnCreated() {
    HUDBase::OnCreated();
    mCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!mCanvasGroup) engine::Log::Error(std::string(NoGroupText) + name());
}

void HpStateBar::InitStateBar(bool pInitHide, float pInitRatio, engine::Color pHpColor, float pSize) {
    if (engine::CanvasGroup* g = mCanvasGroup.get()) g->SetAlpha(pInitHide ? 0.0f : 1.0f);
    // Scales from the configured size, not the current one, so repeated calls don't add up: 120 by
    // 15 with pSize 0.5 gives 60 by 7.5.
    if (engine::RectTransform* bar = mRectBar.get()) bar->SetSizeDelta(mBarSize * pSize);
    if (engine::Image* cur = mImgCurrent.get()) {
        cur->SetFillAmount(pInitRatio);
        cur->SetColor(pHpColor);
    }
    if (engine::Image* stay = mImgStay.get()) {
        stay->SetFillAmount(pInitRatio);
        engine::Color c = pHpColor;
        c.a = 0.5f;
        stay->SetColor(c);
    }
}

void HpStateBar::RefreshHP(float pToRatio) {
    // Destroy clears the target, so a late health change leaves a released bar alone.
    if (!HasTarget()) return;
    if (engine::Image* cur = mImgCurrent.get()) cur->SetFillAmount(pToRatio);
    if (engine::Image* stay = mImgStay.get()) {
        // Stops the earlier trail first, so two tweens never drive the same fill.
        engine::Tween::Kill(stay);
        auto tween = engine::Tweens::FillAmount(stay, pToRatio, 0.3f);
        // A ratio under 0.0001 counts as empty. The bar is released about 0.6 seconds later: 0.3
        // for the trail and 0.3 for the fade.
        if (pToRatio < 0.0001f) tween.OnComplete(engine::BindAlive(this, &HpStateBar::FadeOut));
    }
    // A bar set up hidden appears on its first health change.
    if (engine::CanvasGroup* g = mCanvasGroup.get(); g && g->alpha() < 0.0001f) engine::Tweens::Fade(g, 1.0f, 0.3f);
}

void HpStateBar::FadeOut() {
    if (engine::CanvasGroup* g = mCanvasGroup.get())
        engine::Tweens::Fade(g, 0.0f, 0.3f).OnComplete(engine::BindAlive(this, &HpStateBar::Destroy));
    else
        Destroy();
}

void HpStateBar::OnRelease() {
    HUDBase::OnRelease();
    if (engine::Image* stay = mImgStay.get()) engine::Tween::Kill(stay);
    if (engine::CanvasGroup* g = mCanvasGroup.get()) {
        // The fade must stop before the alpha is set, or it would go on overwriting the 1 that the
        // next use starts from.
        engine::Tween::Kill(g);
        g->SetAlpha(1);
    }
}
