/*
 * Forwards counter operations to a ResShower and passes its refresh notifications on through
 * DelResRefresh. InitBar does the wiring, so it comes before the other calls if listeners are to
 * hear of them.
 */
#include "rewards/ResBar.h"

#include <algorithm>

#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "rewards/ResShower.h"

ENGINE_REGISTER_TYPE(ResBar) {
    t.Field("mResShower", &ResBar::mResShower);
    t.Field("mImgResIcon", &ResBar::mImgResIcon);
    t.Field("mSprNormal", &ResBar::mSprNormal);
    t.Field("mSprOutcoin", &ResBar::mSprOutcoin);
    t.Field("mFlyDelta", &ResBar::mFlyDelta);
    t.Field("mFlyMin", &ResBar::mFlyMin);
    t.Field("mFlyMax", &ResBar::mFlyMax);
}

void ResBar::InitBar(int pRes, bool pShowOutcoin, engine::Camera* pMainCam, engine::Camera* pUICam) {
    if (mResShower) {
        // Set before the first RefreshRes below, so that the initial value is reported too.
        // DelResRefresh is looked up at each call, so a listener assigned later is still reached.
        mResShower->DelResRefresh = engine::BindAlive(this, [](ResBar& bar) {
            if (bar.DelResRefresh) bar.DelResRefresh();
        });
        mResShower->Init(pMainCam, pUICam);
        mResShower->RefreshRes(pRes);
    }
    if (mImgResIcon) {
        engine::Sprite* sprite = pShowOutcoin ? mSprOutcoin.get() : mSprNormal.get();
        if (sprite) {
            mImgResIcon->SetSprite(sprite);
            mImgResIcon->SetNativeSize();
        }
    }
}

void ResBar::RefreshRes(int pDiamond) {
    if (mResShower) mResShower->RefreshRes(pDiamond);
}

void ResBar::PopRes(int pDelta, int pFinalDiamond) {
    if (!mResShower) return;
    mResShower->PopResChange(pDelta);
    mResShower->RefreshRes(pFinalDiamond);
}

void ResBar::FlyRes(engine::Vector3 pPos, int pAdd, int pFinal) {
    if (!mResShower) return;
    // Guards the integer division below.
    if (mFlyDelta == 0) {
        engine::Log::Error(std::string(ZeroFlyDeltaText));
        mResShower->PopResChange(pAdd);
        mResShower->RefreshRes(pFinal);
        return;
    }
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // With the defaults, adding 50 flies 20 icons.
    const int flyCount = std::clamp(pAdd, mFlyMin, std::max(mFlyMin, mFlyMax));
    mResShower->FlyRes(pPos, flyCount, pAdd / mFlyDelta, pFinal);
}
