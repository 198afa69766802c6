/*
 * Reveals won skin pieces with a card flip, then plays a collect animation that ends in Close.
 * ConfigSkin stores the skin and the count, which DoubleGet adds once more after a successful
 * video; the plain claim stores no pieces here and just logs and collects. Both ways out go
 * through Collect. mIsCollecting, reset in OnOpen, keeps a second press or a late video result
 * from collecting again.
 */
#include "rewards/MMOUISkinPiece.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOTaskCell.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOUISkinPiece) {
    t.Field("mImgIcon", &MMOUISkinPiece::mImgIcon);
    t.Field("mTxtName", &MMOUISkinPiece::mTxtName);
    t.Field("mTxtAddCount", &MMOUISkinPiece::mTxtAddCount);
    t.Field("mImgProgress", &MMOUISkinPiece::mImgProgress);
    t.Field("mTxtProgress", &MMOUISkinPiece::mTxtProgress);
    t.Field("mBtnDouble", &MMOUISkinPiece::mBtnDouble);
    t.Field("mBtnClaim", &MMOUISkinPiece::mBtnClaim);
    t.Field("mGobSkin", &MMOUISkinPiece::mGobSkin);
    t.Field("mTsfHead", &MMOUISkinPiece::mTsfHead);
    t.Field("mTsfBtns", &MMOUISkinPiece::mTsfBtns);
    t.Field("mTsfCard", &MMOUISkinPiece::mTsfCard);
    t.Field("mTsfFront", &MMOUISkinPiece::mTsfFront);
    t.Field("mTsfBack", &MMOUISkinPiece::mTsfBack);
}

void MMOUISkinPiece::OnInit() {
    BindBtn(mBtnDouble.get(), engine::BindAlive(this, &MMOUISkinPiece::OnClickDouble));
    BindBtn(mBtnClaim.get(), engine::BindAlive(this, &MMOUISkinPiece::OnClickClaim));
}

void MMOUISkinPiece::SetButtons(bool pEnabled) {
    if (mBtnDouble) mBtnDouble->SetInteractable(pEnabled);
    if (mBtnClaim) mBtnClaim->SetInteractable(pEnabled);
}

// Puts back what an earlier Collect left behind: buttons off, the card moved away and shrunk, head
// and buttons at scale 0. The card starts with its back showing and its front squeezed to zero
// width.
void MMOUISkinPiece::OnOpen() {
    mIsCollecting = false;
    SetButtons(true);
    if (mGobSkin) {
        mGobSkin->SetActive(false);
        mGobSkin->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    if (mTsfHead) mTsfHead->SetLocalScale(engine::Vector3(0, 0, 0));
    if (mTsfBtns) mTsfBtns->SetLocalScale(engine::Vector3(0, 0, 0));
    if (mTsfCard) {
        // The opening sequence below takes the card as its target so that it can be stopped here
        // when the form opens again.
        engine::Tween::Kill(mTsfCard.get());
        mTsfCard->SetLocalPosition(engine::Vector3(0, 0, 0));
        mTsfCard->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    if (mTsfBack) mTsfBack->SetLocalScale(engine::Vector3(1, 1, 1));
    if (mTsfFront) mTsfFront->SetLocalScale(engine::Vector3(0, 1, 1));
    if (mTsfCard && mTsfBack && mTsfFront && mTsfHead && mTsfBtns) {
        // The flip is made of two halves: the back narrows to nothing from 0 to 0.3 s while the
        // card hops, then the front widens from 0.3 to 0.6 s as head and buttons pop in. Changing
        // the length of the first half means moving the start of the second.
        engine::Sequence::Create()
            .Insert(0.0f, engine::Tweens::LocalJump(mTsfCard.get(), engine::Vector3(0, 100, 0), 200.0f, 1, 0.3f))
            .Insert(0.0f, engine::Tweens::ScaleX(mTsfBack.get(), 0.0f, 0.3f).SetEase(engine::Ease::Linear))
            .Insert(0.3f, engine::Tweens::ScaleX(mTsfFront.get(), 1.0f, 0.3f).SetEase(engine::Ease::Linear))
            .Insert(0.3f, engine::Tweens::Scale(mTsfHead.get(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack))
            .Insert(0.3f, engine::Tweens::Scale(mTsfBtns.get(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack))
            .SetTarget(mTsfCard.get());
    }
    MMOInnerSDKManager::Instance()->LogRVBtnShow(std::string(DoublePlacement));
}

void MMOUISkinPiece::ConfigSkin(const MMODataSkin& pData, int pAddCount) {
    mAddCount = pAddCount;
    mSkinData = pData;
    if (mImgIcon)
        if (engine::Sprite* icon = MMOUtils::LoadSkinIcon(pData.SkinID)) mImgIcon->SetSprite(icon);
    if (mTxtName) mTxtName->SetText(pData.SkinName);
    if (mTxtAddCount) mTxtAddCount->SetText(MMOLangText::Get(CountPrefixKey) + std::to_string(pAddCount));
    // This is the stored total, so the progress includes the pieces just won if the caller added
    // them before calling ConfigSkin.
    const int n = MMOUserData::Instance()->GetSkinPieceCount(pData.SkinID);
    // 3 pieces of 12 fill a quarter of the bar; a total of 0 or less shows it empty instead of
    // dividing by it.
    if (mImgProgress)
        mImgProgress->SetFillAmount(pData.TotalCount > 0 ? static_cast<float>(n) / static_cast<float>(pData.TotalCount) : 0.0f);
    if (mTxtProgress)
        mTxtProgress->SetText(MMOLangText::GetFormat(MMOTaskCell::CountFormatKey,
                                                     {std::to_string(n), std::to_string(pData.TotalCount)}));
}

void MMOUISkinPiece::OnClickDouble() {
    MMOAgentManager::Instance()->ShowRV(std::string(DoublePlacement),
                                        engine::BindAlive(this, &MMOUISkinPiece::DoubleGet));
}

void MMOUISkinPiece::DoubleGet(bool pOk) {
    // A late result after the pieces were already claimed adds nothing.
    if (!pOk || mIsCollecting || !IsOpened()) return;
    MMOInnerSDKManager::Instance()->LogClaimSkin(std::string(DoubleClaimValue));
    // Stores just the extra share: with 5 won, 5 more are added and the label shows 10. A failed
    // video returned above with the buttons still on, so the player can try again or claim
    // plainly.
    MMOUserData::Instance()->AddSkinPieceCount(mSkinData.SkinID, mAddCount);
    if (mTxtAddCount) mTxtAddCount->SetText(MMOLangText::Get(CountPrefixKey) + std::to_string(2 * mAddCount));
    Collect();
}

void MMOUISkinPiece::OnClickClaim() {
    if (mIsCollecting) return;
    MMOInnerSDKManager::Instance()->LogClaimSkin(std::string(PlainClaimValue));
    Collect();
}

void MMOUISkinPiece::Collect() {
    // Switching the buttons off stops presses but not a video result still on its way; the flag
    // makes DoubleGet drop that one.
    mIsCollecting = true;
    SetButtons(false);
    // The card shrinks to a fifth by 0.5 s, jumps to the skin mark until 1.3 s and vanishes by 1.6
    // s, which is CollectSeconds. These times depend on one another and have to be changed
    // together.
    engine::Sequence seq = engine::Sequence::Create();
    if (mTsfCard) seq.Insert(0.0f, engine::Tweens::Scale(mTsfCard.get(), 0.2f, 0.5f).SetEase(engine::Ease::InBack));
    if (mTsfHead) seq.Insert(0.0f, engine::Tweens::Scale(mTsfHead.get(), 0.0f, 0.3f).SetEase(engine::Ease::InBack));
    if (mTsfBtns) seq.Insert(0.0f, engine::Tweens::Scale(mTsfBtns.get(), 0.0f, 0.3f).SetEase(engine::Ease::InBack));
    seq.InsertCallback(0.5f, engine::BindAlive(this, [](MMOUISkinPiece& form) {
        if (form.mGobSkin) form.mGobSkin->SetActive(true);
    }));
    // The target position is read now, while the sequence is built, not when the jump starts half
    // a second later.
    if (mTsfCard && mGobSkin)
        seq.Insert(0.5f, engine::Tweens::Jump(mTsfCard.get(), mGobSkin->transform()->position(), 100.0f, 1, 0.8f));
    if (mTsfCard) seq.Insert(1.3f, engine::Tweens::Scale(mTsfCard.get(), 0.0f, 0.3f));
    // Added whichever parts are present, so the form also closes when the card or the mark is
    // missing.
    seq.InsertCallback(CollectSeconds, engine::BindAlive(this, &MMOUISkinPiece::Close));
}
