/*
 * Each SetData counts as one win: it fills the texts, holds back the timed next button and moves
 * the stored element progress on by a step, so a second call for the same win would advance it
 * again. All four buttons lead to OnNextClick, the two video ones from their ad callbacks, where
 * they also do their own granting. OnNextClick reports the reward and, after PassDelay, runs
 * MMOPassLevel, which closes the form and hands over to MapManager. mOpening ties the delayed
 * button step to the opening that scheduled it.
 */
#include "screens/UIWin.h"

#include <algorithm>
#include <string>

#include "combat/MapManager.h"
#include "common/SkillType.h"
#include "combat/SkillProgress.h"
#include "data/LanguageTool.h"
#include "data/LevelInfo.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/Utilities.h"
#include "lines/PairItemActive.h"
#include "screens/UIFindChild.h"
#include "sdk/ADHelper.h"
#include "sdk/ORXParams.h"
#include "sdk/SDKUtilityTool.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UIWin) {
    t.Field("mProgressSteps", &UIWin::mProgressSteps);
    t.Field("mRollArea", &UIWin::mRollArea);
    t.Field("m3XArea", &UIWin::m3XArea);
    t.Field("m2XArea", &UIWin::m2XArea);
    t.Field("m1_5XArea", &UIWin::m1_5XArea);
    t.Field("mRollSpeed", &UIWin::mRollSpeed);
    // OnNextClick starts MMOPassLevel through Invoke under this name, so the registration and the
    // call share the constant.
    t.Operation(std::string(UIWin::PassLevelOperation), &UIWin::MMOPassLevel);
}

void UIWin::Binding() {
    GameObject* root = gameObject();
    mMMOSwitch = root->GetComponent<PairItemActive>();
    mBtnNextTimed = UIFindChild::Find<Button>(root, "Btn_NextTimed");
    mBtnNext = UIFindChild::Find<Button>(root, "Btn_Next");
    mBtnAdCoin = UIFindChild::Find<Button>(root, "Btn_AdCoin");
    mBtnAddProgress = UIFindChild::Find<Button>(root, "Btn_AddProgress");
    mTxtSmallReward = UIFindChild::Find<Text>(root, "Txt_SmallReward");
    mTxtLevel = UIFindChild::Find<Text>(root, "Txt_Level");
    mTxtReward = UIFindChild::Find<Text>(root, "Txt_Reward");
    mSkillProgress = UIFindChild::Find<SkillProgress>(root, "SkillProgress");
    mClickBlocker = UIFindChild::Find<GameObject>(root, "ClickBlocker");
    mRoller = UIFindChild::Find<GameObject>(root, "Panel_Roller");
    mPointer = UIFindChild::Find<RectTransform>(root, "Img_Pointer");
    mTxtElement = UIFindChild::Find<Text>(root, "Txt_Element");
}

void UIWin::ListenerAdd() {
    BindBtn(mBtnNextTimed.get(), [this] { OnNextClick(); });
    BindBtn(mBtnAdCoin.get(), [this] { OnAdCoinClick(); });
    BindBtn(mBtnNext.get(), [this] { OnNextClick(); });
    BindBtn(mBtnAddProgress.get(), [this] { OnAddSkillProgress(); });
    EventUtil::AddListener(UIEventID::ChangeOutcoin, this, &UIWin::OnChageOutcoin);
}

void UIWin::ListenerRemove() {
    for (Button* b : {mBtnNextTimed.get(), mBtnAdCoin.get(), mBtnNext.get(), mBtnAddProgress.get()})
        if (b) b->onClick.RemoveAllListeners();
    EventUtil::RemoveListener(UIEventID::ChangeOutcoin, this, &UIWin::OnChageOutcoin);
    // A 2.1 s step scheduled at opening 0 now finds 1 and leaves the next button of a later
    // opening hidden until its own delay ends.
    ++mOpening;
    SDKUtilityTool::ShowNative(false, nullptr, nullptr, std::string(NativePlacement));
}

void UIWin::SetMMOState() {
    if (PairItemActive* pair = mMMOSwitch.get()) pair->SetPairActive(SDKUtilityTool::MMO_IsAccessible());
}

void UIWin::OnChageOutcoin(const std::any&) { SetMMOState(); }

void UIWin::SetData() {
    EventUtil::SendMessage(UIEventID::OpenUIWin);
    if (GameObject* b = mClickBlocker.get()) b->SetActive(false);
    SetMMOState();
    const LevelInfo record = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    // An equality test, so with an online value of 5 the review is asked for while MaxPlayerLv is
    // 6 and not at higher levels.
    if (record.MaxPlayerLv - 1 == SDKUtilityTool::GetIntByOnline(ORXParamKey::ShowReviewLevel)) SDKUtilityTool::Review();
    // CurSelectLv is already one past the level just won: 8 shows 7.
    if (Text* t = mTxtLevel.get())
        t->SetText(LanguageTool::GetLanguageValue(LevelFormatKey) + std::string(LevelSeparator) +
                   std::to_string(record.CurSelectLv - 1));
    mIsAdReward = false;
    if (Text* t = mTxtSmallReward.get()) t->SetText(std::string(GainPrefix) + "1");
    if (Button* b = mBtnNextTimed.get()) {
        b->gameObject()->SetActive(false);
        const int opening = mOpening;
        Utilities::SetByTime(NextButtonDelay, engine::BindAlive(this, [opening](UIWin& form) {
            if (form.mOpening != opening) return;
            if (Button* next = form.mBtnNextTimed.get()) next->gameObject()->SetActive(true);
        }), this);
    }
    mRewardBase = SDKUtilityTool::GetRewardDiamondOfLevel();
    mMultiple = 1;
    // The bonus video pays (multiple - 1) x base; nothing on this screen raises the multiple, so the
    // button would take a video for no coins: it is offered only while there is something to pay.
    if (Button* b = mBtnAdCoin.get()) b->gameObject()->SetActive(mMultiple > 1);
    AdvanceUnlockProgress();
}

// Adds one win to the newest element and stores it. With three acquired, index 2 at 50 gains
// mProgressSteps[2] = 50 and shows a full bar; the next win finds it at 100, opens entry 3 at 0
// and stores 20 there.
void UIWin::AdvanceUnlockProgress() {
    const int count = UserInfo::AcquiredMagicCount();
    auto progressOf = [](int e) {
        float p = 0;
        return UserInfo::GetAcquiredMagic(e, p) ? p : 0.0f;
    };
    auto showBar = [this](bool on) {
        if (SkillProgress* bar = mSkillProgress.get()) bar->SetActive(on);
        if (Button* b = mBtnAddProgress.get()) b->gameObject()->SetActive(on);
    };
    float value = 0;
    if (count >= 6) {
        // Index 5 is the last element, so once it is full the bar and its video button go away and
        // nothing more is stored. The step in this branch is the literal 5, not mProgressSteps[5].
        mMagicIndex = 5;
        if (progressOf(5) >= 100) {
            showBar(false);
            return;
        }
        value = progressOf(5) + 5;
    } else {
        // With nothing acquired, count - 1 would be -1, so entry 0 is used.
        mMagicIndex = std::max(count - 1, 0);
        value = progressOf(mMagicIndex);
        if (value >= 100) {
            if (count > 5) {
                showBar(false);
                return;
            }
            // Indexes start at 0, so count is the index right after the newest acquired element.
            UserInfo::SetAcquiredMagic(count, 0);
            mMagicIndex = count;
            value = 0;
        }
        // The list is a registered field and may be shorter than the index; the win then adds
        // nothing.
        if (mMagicIndex < static_cast<int>(mProgressSteps.size())) value += mProgressSteps[static_cast<size_t>(mMagicIndex)];
    }
    showBar(true);
    SDKUtilityTool::RewardAdBtnLogEvent(ORXRVPositionName::Get_UnlockProgress);
    if (SkillProgress* bar = mSkillProgress.get()) {
        bar->SetData(mMagicIndex);
        bar->SetPro(value, 1);
    }
    // Without element art the bar names its element.
    if (Text* t = mTxtElement.get())
        t->SetText(LanguageTool::GetLanguageValue(std::string(ElementKeyPrefix) +
                                                  std::string(EnumName(static_cast<SkillType>(mMagicIndex)))));
    // Stored while the bar is still filling, so OnAddSkillProgress builds on the full value of
    // this win.
    UserInfo::SetAcquiredMagic(mMagicIndex, value);
}

// Works from the stored progress, not from what the bar shows: 60 becomes 80, and 90 stops at 100.
// Without an ADHelper the click does nothing.
void UIWin::OnAddSkillProgress() {
    ADHelper* ad = ADHelper::Instance();
    if (!ad) return;
    ad->PlayRV(ORXRVPositionName::Get_UnlockProgress, engine::BindAlive(this, [](UIWin& form) {
        float p = 0;
        UserInfo::GetAcquiredMagic(form.mMagicIndex, p);
        const float value = std::min(p + AdProgress, 100.0f);
        UserInfo::SetAcquiredMagic(form.mMagicIndex, value);
        if (SkillProgress* bar = form.mSkillProgress.get()) {
            // The opening's 1 s fill may still run: it would end later and put the bar back on its value.
            Tween::Kill(bar);
            bar->SetPro(value, 0.5f);
        }
        form.OnNextClick();
    }));
}

void UIWin::OnAdCoinClick() {
    ADHelper* ad = ADHelper::Instance();
    if (!ad) return;
    ad->PlayRV(ORXRVPositionName::RV_Get_Gems, engine::BindAlive(this, [](UIWin& form) {
        // Has to be set before OnNextClick, which passes it to MMO_RewardGet.
        form.mIsAdReward = true;
        const float multiple = form.mMultiple;
        const int base = form.mRewardBase;
        form.OnNextClick();
        // Pays only the part above the plain reward: a base of 200 at multiple 3 would add 400,
        // and at multiple 1 nothing. The cast drops any fraction.
        UserInfo::SetKey(UserInfo::Key() + static_cast<int>((multiple - 1) * static_cast<float>(base)));
    }));
}

void UIWin::OnNextClick() {
    // Stays on through the PassDelay wait; SetData turns it off at the next opening.
    if (GameObject* b = mClickBlocker.get()) b->SetActive(true);
    SDKUtilityTool::MMO_RewardGet(mIsAdReward);
    Invoke(PassLevelOperation, PassDelay);
}

void UIWin::MMOPassLevel() {
    CloseUIForm();
    // The callback captures nothing, so it does not depend on the form closed above. Without an
    // ADHelper the game moves on directly.
    if (ADHelper* ad = ADHelper::Instance())
        ad->PlayIV(ORXIVAdPositionName::IV_Success, [] { MapManager::Next(); }, IVType::IV1);
    else
        MapManager::Next();
}
