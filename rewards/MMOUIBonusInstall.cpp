/*
 * Offers a remotely configured diamond bonus that is paid only after a successful video. OnOpen
 * reads the amount, fills the texts and reports the offer; the yes button asks for the video and
 * WatchResult settles it. Declining logs the choice and asks for an interstitial. Either outcome
 * disables the buttons and pops the form out.
 */
#include "rewards/MMOUIBonusInstall.h"

#include "engine/core/BindAlive.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"

ENGINE_REGISTER_TYPE(MMOUIBonusInstall) {
    t.Field("mTxtTitle", &MMOUIBonusInstall::mTxtTitle);
    t.Field("mTxtBonus", &MMOUIBonusInstall::mTxtBonus);
    t.Field("mBtnYes", &MMOUIBonusInstall::mBtnYes);
    t.Field("mBtnNo", &MMOUIBonusInstall::mBtnNo);
}

void MMOUIBonusInstall::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnYes.get(), engine::BindAlive(this, &MMOUIBonusInstall::OnClickYes));
    BindBtn(mBtnNo.get(), engine::BindAlive(this, &MMOUIBonusInstall::OnClickNo));
}

void MMOUIBonusInstall::OnOpen() {
    MMOUIPop::OnOpen();
    const MMOConstConfig* config = MMOConstConfig::Instance();
    // Without a config the bonus is 0; the field's initial 1000 is overwritten on every opening.
    mBonus = config ? MMOInnerSDKManager::Instance()->GetConfigInt(config->BonusDiamondParam) : 0;
    const std::string bonus = std::to_string(mBonus);
    if (mTxtTitle) mTxtTitle->SetText(MMOLangText::GetFormat(TitleFormatKey, {bonus}));
    if (mTxtBonus) mTxtBonus->SetText(MMOLangText::Get(BonusPrefixKey) + bonus);
    SetButtons(true);
    if (mBtnYes) {
        auto* rect = mBtnYes->GetComponent<engine::RectTransform>();
        // A pulse left from an earlier opening would otherwise run beside the new one. The scale
        // goes back to 1 because a killed pulse can stop partway to 1.2.
        engine::Tween::Kill(rect);
        rect->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::Tweens::Scale(rect, 1.2f, 0.3f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
    MMOInnerSDKManager::Instance()->LogRVBtnShow(std::string(Placement));
}

void MMOUIBonusInstall::SetButtons(bool pEnabled) {
    if (mBtnYes) mBtnYes->SetInteractable(pEnabled);
    if (mBtnNo) mBtnNo->SetInteractable(pEnabled);
}

void MMOUIBonusInstall::OnClickYes() {
    MMOAgentManager::Instance()->ShowRV(std::string(Placement),
                                        engine::BindAlive(this, &MMOUIBonusInstall::WatchResult));
}

void MMOUIBonusInstall::WatchResult(bool pOk) {
    // A disabled no button means the offer is already settled, so a video result that comes after
    // a decline is ignored.
    if (!IsOpened() || (mBtnNo && !mBtnNo->interactable())) return;
    SetButtons(false);
    // A failed video also closes the form, with nothing logged or paid here.
    if (pOk) {
        MMOInnerSDKManager::Instance()->LogInstallRV(std::string(PaidValue));
        MMOAgentManager::Instance()->GetBonus(mTxtBonus ? mTxtBonus->transform()->position() : engine::Vector3(),
                                              mBonus);
    }
    PopOut();
}

void MMOUIBonusInstall::OnClickNo() {
    SetButtons(false);
    MMOInnerSDKManager::Instance()->LogInstallRV(std::string(DeclinedValue));
    MMOAgentManager::Instance()->ShowIV(std::string(IVPlacement));
    PopOut();
}
