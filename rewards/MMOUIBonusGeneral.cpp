/*
 * Draws a diamond bonus on opening, shows it single and doubled, and pays one of the two. The
 * opener calls SetType after the open, since the title, the reports and the video placement depend
 * on the type. The ad button asks for a video and WatchResult pays double on success; the other
 * button pays the plain amount at once. Both paths disable the buttons before paying, and
 * WatchResult reads a disabled no button as already paid.
 */
#include "rewards/MMOUIBonusGeneral.h"

#include <algorithm>

#include "engine/core/BindAlive.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOInnerSDKManager.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOUtils.h"

ENGINE_REGISTER_TYPE(MMOUIBonusGeneral) {
    t.Field("mTxtTitle", &MMOUIBonusGeneral::mTxtTitle);
    t.Field("mTxtBonus", &MMOUIBonusGeneral::mTxtBonus);
    t.Field("mTxtAdBonus", &MMOUIBonusGeneral::mTxtAdBonus);
    t.Field("mBtnAd", &MMOUIBonusGeneral::mBtnAd);
    t.Field("mBtnNo", &MMOUIBonusGeneral::mBtnNo);
}

// Below 95000 diamonds the draw has the bounds 55 and 99. From there m is the number of hundreds
// left to the cap: 95000 gives m = 50 and bounds 30 and 49; 98500 gives m = 15 and bounds -5 and
// 14, where the clamp lifts anything below 1. From 99901 on, m is under 1 and the bonus is 1.
int MMOUIBonusGeneral::DrawBonus(int pDiamond) {
    if (pDiamond < 95000) return MMOUtils::RandomInt(55, 99);
    const int m = (DiamondCap - pDiamond) / 100;
    if (m < 1) return 1;
    const int r = MMOUtils::RandomInt(m - 20, m - 1);
    return std::clamp(r, 1, m);
}

void MMOUIBonusGeneral::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnAd.get(), engine::BindAlive(this, &MMOUIBonusGeneral::OnClickAd));
    BindBtn(mBtnNo.get(), engine::BindAlive(this, &MMOUIBonusGeneral::OnClickNo));
}

void MMOUIBonusGeneral::OnOpen() {
    MMOUIPop::OnOpen();
    mIsWatching = false;
    mBonus = DrawBonus(MMOAgentManager::Instance()->Diamond());
    const std::string prefix = MMOLangText::Get(BonusPrefixKey);
    if (mTxtBonus) mTxtBonus->SetText(prefix + std::to_string(mBonus));
    if (mTxtAdBonus) mTxtAdBonus->SetText(prefix + std::to_string(2 * mBonus));
    SetButtons(true);
    if (mBtnAd) {
        auto* rect = mBtnAd->GetComponent<engine::RectTransform>();
        // The pulse is endless: the one from an earlier opening is killed before a new one starts.
        engine::Tween::Kill(rect);
        // A killed pulse can stop anywhere between 1 and 1.2, so the scale is reset for the new
        // one to start from 1.
        rect->SetLocalScale(engine::Vector3(1, 1, 1));
        engine::Tweens::Scale(rect, 1.2f, 0.3f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
    // The button-shown report is sent by SetType, once the opener has said which bonus this is.
}

void MMOUIBonusGeneral::SetType(MMOBonusType pType) {
    mBonusType = pType;
    if (mTxtTitle) {
        switch (pType) {
            case MMOBonusType::LevelProgress:
                mTxtTitle->SetText(MMOLangText::Get(TitleLevelProgressKey));
                break;
            case MMOBonusType::PerfectPass:
                mTxtTitle->SetText(MMOLangText::Get(TitlePerfectPassKey));
                break;
            case MMOBonusType::Bubble:
                mTxtTitle->SetText(MMOLangText::Get(TitleBubbleKey));
                break;
        }
    }
    MMOInnerSDKManager::Instance()->LogGeneralBonusRV(pType, true);
    MMOInnerSDKManager::Instance()->LogRVBtnShow(GetRVPosStr());
}

std::string MMOUIBonusGeneral::GetRVPosStr() const {
    switch (mBonusType) {
        case MMOBonusType::LevelProgress:
            return std::string(LevelProgressPlacement);
        case MMOBonusType::PerfectPass:
            return std::string(PerfectPassPlacement);
        case MMOBonusType::Bubble:
            return std::string(BubblePlacement);
    }
    // Reached only if mBonusType holds a value outside the three cases.
    return std::string(FallbackPlacement);
}

void MMOUIBonusGeneral::SetButtons(bool pEnabled) {
    if (mBtnAd) mBtnAd->SetInteractable(pEnabled);
    if (mBtnNo) mBtnNo->SetInteractable(pEnabled);
}

void MMOUIBonusGeneral::OnClickAd() {
    // The buttons stay enabled while the result is pending, so a failed video leaves both choices
    // open.
    MMOAgentManager::Instance()->ShowRV(GetRVPosStr(),
                                        engine::BindAlive(this, &MMOUIBonusGeneral::WatchResult));
}

void MMOUIBonusGeneral::WatchResult(bool pOk) {
    // A late result after the bonus was already taken (the form closed) pays nothing.
    if (!pOk || !IsOpened() || (mBtnNo && !mBtnNo->interactable())) return;
    SetButtons(false);
    MMOInnerSDKManager::Instance()->LogGeneralBonusRV(mBonusType, false);
    MMOAgentManager::Instance()->GetBonus(mTxtBonus ? mTxtBonus->transform()->position() : engine::Vector3(),
                                          2 * mBonus);
    PopOut();
}

void MMOUIBonusGeneral::OnClickNo() {
    // Disabled first, so that a video result arriving during the pop-out fails WatchResult's check
    // on mBtnNo and the doubled bonus isn't paid on top of the plain one.
    SetButtons(false);
    MMOAgentManager::Instance()->GetBonus(mTxtBonus ? mTxtBonus->transform()->position() : engine::Vector3(),
                                          mBonus);
    PopOut();
}
