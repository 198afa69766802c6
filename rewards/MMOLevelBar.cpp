/*
 * Lays out one segment of levels with its reward spots and moves the fill as levels are passed.
 * InitBar has to succeed once before PassLevel animates anything; it sets the segment bounds that
 * FillOf measures against and creates the spots that PassLevel later marks and asks whether the
 * level was theirs.
 */
#include "rewards/MMOLevelBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rewards/MMOModule.h"
#include "rewards/MMOUserData.h"

ENGINE_REGISTER_TYPE(MMOLevelBar) {
    t.Field("mImgProgress", &MMOLevelBar::mImgProgress);
    t.Field("mCtnSpot", &MMOLevelBar::mCtnSpot);
    t.Field("mTplSpot", &MMOLevelBar::mTplSpot);
}

bool MMOLevelBar::CanShow() const {
    return MMOModule::Instance()->IsAccessible() && MMOUserData::Instance()->HasRegistered();
}

bool MMOLevelBar::IsShown() const { return gameObject()->activeSelf(); }

float MMOLevelBar::Fill() const { return mImgProgress ? mImgProgress->fillAmount() : 0.0f; }

// Share of the segment completed: in the segment 5 to 10, level 6 gives 0.2. A bar without a
// segment gives 0.
float MMOLevelBar::FillOf(int pLevel) const {
    const int length = mEndLevel - mStartLevel;
    return length > 0 ? static_cast<float>(pLevel - mStartLevel) / static_cast<float>(length) : 0.0f;
}

void MMOLevelBar::InitBar(int pCurrentLevel, int pLevelSpan, int pLevelDelta) {
    const bool show = CanShow();
    gameObject()->SetActive(show);
    if (!show) return;
    if (pLevelSpan <= 0 || pLevelDelta <= 0) {
        engine::Log::Error(std::string(BadSpanText));
        return;
    }
    // Subtracting 1 keeps a segment's last level inside it: with a span of 5, level 5 gives
    // segment 0 to 5 and level 6 gives 5 to 10.
    const int b = (pCurrentLevel - 1) / pLevelSpan;
    mIsInited = true;
    mCurrentLevel = pCurrentLevel;
    mStartLevel = pLevelSpan * b;
    mEndLevel = pLevelSpan * (b + 1);
    const int step = static_cast<int>(TrackWidth) / pLevelSpan;
    if (mCtnSpot) {
        // Going from the last child down keeps the remaining indexes valid even if a child leaves
        // the container at once.
        for (size_t i = mCtnSpot->childCount(); i-- > 0;) engine::Object::Destroy(mCtnSpot->GetChild(i)->gameObject());
    }
    mSpots.clear();
    for (int k = 1; k <= pLevelSpan / pLevelDelta; ++k) {
        MMOLevelSpot* spot = SpawnSpot();
        if (!spot) break;
        spot->SetLevel(mStartLevel + k * pLevelDelta);
        // With span 10 and delta 5 the step is 90, so the spots stand at -30 and 420, the latter
        // being the track's end.
        const float x = static_cast<float>(step) * static_cast<float>(k * pLevelDelta) + TrackStart;
        if (auto* rect = spot->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(engine::Vector2(x, 0));
        mSpots.emplace_back(spot);
    }
    ShowCurrent();
}

MMOLevelSpot* MMOLevelBar::SpawnSpot() {
    if (!mTplSpot || !mCtnSpot) return nullptr;
    engine::GameObject* copy = engine::Instantiate(mTplSpot.get(), mCtnSpot.get(), false);
    copy->SetActive(true);
    return copy->GetComponent<MMOLevelSpot>();
}

void MMOLevelBar::ShowCurrent() {
    if (!mIsInited || !CanShow()) return;
    // The current level is not passed yet, so fill and marks use the one before it.
    if (mImgProgress) mImgProgress->SetFillAmount(FillOf(mCurrentLevel - 1));
    for (auto& spot : mSpots)
        if (spot) spot->SetPassed(mCurrentLevel - 1);
}

void MMOLevelBar::PassLevel(int pPassedLevel, const std::function<void(bool)>& pDelReachSpot) {
    if (!mIsInited || !CanShow()) {
        if (pDelReachSpot) pDelReachSpot(false);
        return;
    }
    engine::Ref<MMOLevelBar> self(this);
    auto finish = [self, pPassedLevel, pDelReachSpot] {
        // SetPassed stands before the `||` so that it runs for each spot; the other way round,
        // marks after the reached spot would not be updated. If the bar is gone, the callback
        // still gets false.
        bool reached = false;
        if (self)
            for (auto& spot : self->mSpots)
                if (spot) reached = spot->SetPassed(pPassedLevel) || reached;
        if (pDelReachSpot) pDelReachSpot(reached);
    };
    if (!mImgProgress) {
        finish();
        return;
    }
    // Ends a fill still running from an earlier level, so two tweens do not drive the same image.
    engine::Tween::Kill(mImgProgress.get());
    engine::Tweens::FillAmount(mImgProgress.get(), FillOf(pPassedLevel), FillDuration).OnComplete(finish);
}
