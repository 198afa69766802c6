/*
 * Keeps the shown number, the change label and the flying icons in step. RefreshRes stores the
 * count, redraws it and notifies DelResRefresh; the counting steps of FlyRes all end there. FlyRes
 * starts the icons and the label at once and schedules the counting with delayed calls, whose last
 * one shows mFinalCount. Init comes first, because it stores the cameras used to place the icons.
 */
#include "rewards/ResShower.h"

#include <cmath>
#include <cstdint>

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(ResShower) {
    t.Field("mTplCurrency", &ResShower::mTplCurrency);
    t.Field("mRctBg", &ResShower::mRctBg);
    t.Field("mRctCurrencyIcon", &ResShower::mRctCurrencyIcon);
    t.Field("mTxtCurrency", &ResShower::mTxtCurrency);
    t.Field("mTxtCurrencyChange", &ResShower::mTxtCurrencyChange);
    t.Field("mAddColor", &ResShower::mAddColor);
    t.Field("mReduceColor", &ResShower::mReduceColor);
    t.Field("mFixLength", &ResShower::mFixLength);
    t.Field("mUseShort", &ResShower::mUseShort);
}

engine::Text* ResShower::ValueText() const { return mTxtCurrency.get(); }
engine::Text* ResShower::ChangeText() const { return mTxtCurrencyChange.get(); }

void ResShower::Init(engine::Camera* pMainCam, engine::Camera* pUICam) {
    mMainCam = engine::Ref<engine::Camera>(pMainCam);
    mUICam = engine::Ref<engine::Camera>(pUICam);
    if (mTxtCurrencyChange) {
        if (auto* rect = mTxtCurrencyChange->GetComponent<engine::RectTransform>()) {
            // Each pop moves the label, so its resting place is remembered here as the start of
            // later pops.
            mChangeOrigin = rect->anchoredPosition();
            mHasOrigin = true;
        }
    }
}

// Shortening starts at 10000, so 9999 is written in full, as are negative numbers. The language
// text supplies the wording, with separate keys for whole and fractional values.
std::string ResShower::NumForShort(int pNum) {
    int64_t divisor = 0;
    std::string_view whole, frac;
    if (pNum >= 1000000000) {
        divisor = 1000000000;
        whole = BillionWholeKey;
        frac = BillionFracKey;
    } else if (pNum >= 1000000) {
        divisor = 1000000;
        whole = MillionWholeKey;
        frac = MillionFracKey;
    } else if (pNum >= 10000) {
        divisor = 1000;
        whole = ThousandWholeKey;
        frac = ThousandFracKey;
    } else {
        return std::to_string(pNum);
    }
    const float x = static_cast<float>(static_cast<double>(pNum) / static_cast<double>(divisor));
    const float w = std::trunc(x);
    // A fraction below a tenth is dropped: 10500 gives 10.5 and uses the fractional key, while
    // 10050 gives 10.05 and is shown as a whole 10.
    if (x - w >= 0.1f) return MMOLangText::GetFormat(frac, {MMOLangText::FloatText(x)});
    return MMOLangText::GetFormat(whole, {std::to_string(static_cast<int64_t>(w))});
}

void ResShower::RefreshRes(int pCount) {
    mCount = pCount;
    if (mTxtCurrency) {
        mTxtCurrency->SetText(mUseShort ? NumForShort(pCount) : std::to_string(pCount));
        // Must follow SetText, since the preferred width depends on the new text. A text 80 wide
        // makes the background 204 wide; its height is kept.
        if (!mFixLength && mRctBg) {
            const engine::Vector2 size = mRctBg->sizeDelta();
            mRctBg->SetSizeDelta(engine::Vector2(mTxtCurrency->preferredWidth() + BgPadding, size.y));
        }
    }
    // Called last, so a listener that reads Count() or the text gets the new value.
    if (DelResRefresh) DelResRefresh();
}

void ResShower::PopResChange(int pChangedNum) {
    if (!mTxtCurrencyChange) return;
    std::string text = pChangedNum < 0 ? std::to_string(pChangedNum)
                                       : MMOLangText::Get(GainPrefixKey) + std::to_string(pChangedNum);
    mTxtCurrencyChange->SetText(std::move(text));
    engine::Color color = pChangedNum > 0 ? mAddColor : mReduceColor;
    // Starts transparent, because the fade sequence below brings the label in.
    color.a = 0;
    mTxtCurrencyChange->SetColor(color);
    auto* rect = mTxtCurrencyChange->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Covers a pop that comes before Init has recorded the position.
    if (!mHasOrigin) {
        mChangeOrigin = rect->anchoredPosition();
        mHasOrigin = true;
    }
    // A pop may interrupt the previous one. Without stopping the old tweens, both would drive the
    // same label; only then is it put back at its start.
    if (mMoveSeq) mMoveSeq.Kill();
    if (mFadeSeq) mFadeSeq.Kill();
    engine::Tween::Kill(rect);
    engine::Tween::Kill(mTxtCurrencyChange.get());
    rect->SetAnchoredPosition(mChangeOrigin);
    // Both sequences run 0.3 + 0.8 + 0.3 = 1.4 s with matching phases, so the label fades in as it
    // drops, holds, and fades out as it returns.
    mMoveSeq = engine::Sequence::Create()
                   .Append(engine::Tweens::AnchorPosY(rect, ChangeDrop, 0.3f).SetEase(engine::Ease::OutBounce))
                   .AppendInterval(0.8f)
                   .Append(engine::Tweens::AnchorPosY(rect, 0.0f, 0.3f).SetEase(engine::Ease::InBounce));
    mFadeSeq = engine::Sequence::Create()
                   .Append(engine::Tweens::Fade(mTxtCurrencyChange.get(), 1.0f, 0.3f))
                   .AppendInterval(0.8f)
                   .Append(engine::Tweens::Fade(mTxtCurrencyChange.get(), 0.0f, 0.3f));
}

void ResShower::FlyRes(engine::Vector3 pWorldPos, int pFlyCount, int pCoinCount, int pFinalCount, float pFlyDelta) {
    // Kept in a member and read when the last step fires, so a newer FlyRes also decides the
    // number on which an earlier flight ends.
    mFinalCount = pFinalCount;
    for (int i = 0; i < pFlyCount; ++i) FlyOneCoin(pWorldPos, static_cast<float>(i) * 0.02f);
    PopResChange(pCoinCount);
    // With no icons there would be no last step to set the final value, and the division below
    // would be by zero.
    if (pFlyCount <= 0) {
        RefreshRes(mFinalCount);
        return;
    }
    // Counting: per-step share of the coins, the last step lands on the final value.
    const int perStep = pFlyCount < pCoinCount ? pCoinCount / pFlyCount : 1;
    // For 50 coins and 20 icons perStep is 2: nineteen steps add 38, and the last sets the final
    // count outright, taking up the remainder. At the default delta the steps run from 1.0 s to
    // 1.38 s.
    for (int k = 0; k < pFlyCount; ++k) {
        const bool last = k == pFlyCount - 1;
        engine::Tween::DelayedCall(1.0f + static_cast<float>(k) * pFlyDelta,
                                   engine::BindAlive(this, [last, perStep](ResShower& shower) {
                                       if (last)
                                           shower.RefreshRes(shower.mFinalCount);
                                       else
                                           shower.AddCoins(perStep);
                                   }));
    }
}

void ResShower::AddCoins(int pAddCount) {
    mCount += pAddCount;
    RefreshRes(mCount);
}

// Projects the world point to the screen with the main camera, then into the currency icon's
// rectangle with the UI camera. With no icon or a failed conversion it returns a default vector.
engine::Vector2 ResShower::GetLocalPosInRect(engine::Vector3 pWorldPos) const {
    if (!mRctCurrencyIcon) return {};
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(mMainCam.get(), pWorldPos);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(mRctCurrencyIcon.get(), screen,
                                                                          mUICam.get(), local))
        return {};
    return local;
}

void ResShower::FlyOneCoin(engine::Vector3 pWorldPos, float pDelay) {
    if (!mTplCurrency || !mRctCurrencyIcon) return;
    const engine::Vector2 p = GetLocalPosInRect(pWorldPos);
    // Parented to the currency icon, so the start point is in the parent's space and anchored
    // position (0, 0) is the target.
    engine::GameObject* icon = engine::Instantiate(mTplCurrency.get(), mRctCurrencyIcon.get(), false);
    icon->SetActive(true);
    auto* rect = icon->GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Object::Destroy(icon);
        return;
    }
    rect->SetLocalScale(engine::Vector3(1, 1, 1));
    rect->SetAnchoredPosition(p);
    const engine::Vector2 scatter(MMOUtils::RandomRange(-250.0f, 250.0f), MMOUtils::RandomRange(-250.0f, 250.0f));
    const int height = MMOUtils::RandomInt(100, 399);
    engine::Tweens::JumpAnchorPos(rect, p + scatter, static_cast<float>(height), 1, 0.3f);
    engine::Ref<engine::GameObject> ref(icon);
    // The extra 0.3 s lets the scatter jump finish first. Icon 5 has a delay of 0.1 s, leaves at
    // 0.4 s and arrives at 0.9 s, 0.2 s before its counting step at the default delta.
    engine::Tweens::AnchorPos(rect, engine::Vector2(0, 0), 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(pDelay + 0.3f)
        .OnComplete([ref] {
            // The icon may already be gone by the time the flight ends, hence the check.
            if (ref) engine::Object::Destroy(ref.get());
        });
}

void ResShower::ShowNotEnoughCoin() {
    if (!mTxtCurrency) return;
    auto* rect = mTxtCurrency->GetComponent<engine::RectTransform>();
    if (!rect) return;
    mTxtCurrency->SetColor(engine::Color::white());
    // Starts from a fixed position, so repeated calls do not build on an offset left by an
    // unfinished punch.
    rect->SetAnchoredPosition(engine::Vector2(32, 0));
    mTxtCurrency->SetColor(engine::Color(1, 0, 0, 1));
    engine::Tween::Kill(rect);
    // The callback runs half a second later, so it holds Refs and checks each before restoring
    // colour and position.
    engine::Ref<engine::Text> text(mTxtCurrency.get());
    engine::Ref<engine::RectTransform> rectRef(rect);
    engine::Tweens::PunchAnchorPos(rect, engine::Vector2(0, 15), 0.5f, 10, 1.0f).OnComplete([text, rectRef] {
        if (text) text->SetColor(engine::Color::white());
        if (rectRef) rectRef->SetAnchoredPosition(engine::Vector2(32, 0));
    });
}

void ResShower::PunchIcon(engine::RectTransform* pRect) {
    if (!pRect) return;
    pRect->SetLocalScale(engine::Vector3(1, 1, 1));
    engine::Tween::Kill(pRect);
    engine::Tweens::PunchScale(pRect, engine::Vector3(1.2f, 1.2f, 1.2f), 0.3f, 10, 1.0f);
}
