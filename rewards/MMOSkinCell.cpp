/*
 * Shows one skin and passes its button clicks on. Awake binds the buttons once to the DelRedeem
 * and DelWatchRV callbacks, which the owning list sets; ConfigSkin then draws the row from the
 * table entry and the saved user data. The cell changes no saved data itself, so after a change
 * the list has to configure it again.
 */
#include "rewards/MMOSkinCell.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOSkinList.h"
#include "rewards/MMOTaskCell.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOSkinCell) {
    t.Field("mImgIcon", &MMOSkinCell::mImgIcon);
    t.Field("mTxtName", &MMOSkinCell::mTxtName);
    t.Field("mImgProgress", &MMOSkinCell::mImgProgress);
    t.Field("mTxtProgress", &MMOSkinCell::mTxtProgress);
    t.Field("mGobNoAd", &MMOSkinCell::mGobNoAd);
    t.Field("mGobComplete", &MMOSkinCell::mGobComplete);
    t.Field("mBtnWatchAd", &MMOSkinCell::mBtnWatchAd);
    t.Field("mBtnRedeem", &MMOSkinCell::mBtnRedeem);
}

engine::Button* MMOSkinCell::RedeemButton() const { return mBtnRedeem.get(); }
engine::Button* MMOSkinCell::WatchAdButton() const { return mBtnWatchAd.get(); }

void MMOSkinCell::Awake() {
    // A second call would add the listeners again, and one click would then run the callback
    // twice.
    if (mIsBound) return;
    mIsBound = true;
    if (mBtnRedeem)
        mBtnRedeem->onClick.AddListener(engine::BindAlive(this, [](MMOSkinCell& cell) {
            // Callback and Index are read at the click, not at binding, so a cell given another
            // row later reports the new one.
            if (cell.DelRedeem) cell.DelRedeem(cell.Index);
        }));
    if (mBtnWatchAd)
        mBtnWatchAd->onClick.AddListener(engine::BindAlive(this, [](MMOSkinCell& cell) {
            if (cell.DelWatchRV) cell.DelWatchRV(cell.Index);
        }));
}

void MMOSkinCell::ConfigSkin(const MMODataSkin& pData) {
    mSkinData = pData;
    auto data = MMOUserData::Instance();
    const int n = data->GetSkinPieceCount(pData.SkinID);
    const int total = pData.TotalCount;
    // When no icon is found, the image keeps the sprite it had.
    if (mImgIcon)
        if (engine::Sprite* icon = MMOUtils::LoadSkinIcon(pData.SkinID)) mImgIcon->SetSprite(icon);
    if (mTxtName) mTxtName->SetText(pData.SkinName);
    if (total <= 0) engine::Log::Error(std::string(ZeroTotalText) + std::to_string(pData.SkinID));
    // With 3 of 12 pieces the bar fills to 0.25. A total of 0 or less gives an empty bar, which
    // avoids dividing by zero.
    if (mImgProgress) mImgProgress->SetFillAmount(total > 0 ? static_cast<float>(n) / static_cast<float>(total) : 0.0f);
    if (mTxtProgress)
        mTxtProgress->SetText(MMOLangText::GetFormat(MMOTaskCell::CountFormatKey, {std::to_string(n), std::to_string(total)}));
    auto show = [](auto& ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    // A redeemed skin shows the complete view alone, whatever its piece count or video allowance,
    // and returns before the button logic and the log call below.
    if (data->IsSkinRedeemed(pData.SkinID)) {
        show(mBtnRedeem, false);
        show(mBtnWatchAd, false);
        if (mGobNoAd) mGobNoAd->SetActive(false);
        if (mGobComplete) mGobComplete->SetActive(true);
        return;
    }
    const bool ad = data->IsSkinAdAvailable(pData.SkinID);
    // Without the total > 0 test, a skin with 0 of 0 pieces would count as complete and offer the
    // redeem button.
    const bool complete = total > 0 && n >= total;
    // From here one of three views shows: redeem when complete, else the video button while the
    // allowance lasts, else the no-ad view. With 5 of 10 pieces and no video left, it is the last.
    show(mBtnRedeem, complete);
    show(mBtnWatchAd, ad && !complete);
    if (mGobNoAd) mGobNoAd->SetActive(!complete && !ad);
    if (mGobComplete) mGobComplete->SetActive(false);
    // Tests the state including the parents, so a button inside a hidden hub is not logged as
    // shown.
    if (mBtnWatchAd && mBtnWatchAd->gameObject()->activeInHierarchy())
        MMOInnerSDKManager::Instance()->LogRVBtnShow(std::string(MMOSkinList::RVPlacement));
}
