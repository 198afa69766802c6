/*
 * Coins are paid straight into UserInfo as the player leaves. SetData picks one of two layouts: a
 * plain one with its next button at once, or a rolling one in which Update sweeps the pointer,
 * SetMultiple turns its place into mMultiple and the shown reward, and the next button follows
 * after 2.1 s. OnNextClick pays the base, and OnAdCoinClick adds the part above it. Both delayed
 * steps compare mOpening with the value they were scheduled under.
 */
#include "screens/UIWin_Native.h"

#include <string>

#include "data/LevelInfo.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/Timer.h"
#include "lines/BasicLevelLogic.h"
#include "screens/UIFindChild.h"
#include "sdk/ADHelper.h"
#include "sdk/ORXParams.h"
#include "sdk/SDKUtilityTool.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UIWin_Native) {
    t.Field("mRollArea", &UIWin_Native::mRollArea);
    t.Field("m3XArea", &UIWin_Native::m3XArea);
    t.Field("m2XArea", &UIWin_Native::m2XArea);
    t.Field("m1_5XArea", &UIWin_Native::m1_5XArea);
    t.Field("mRollSpeed", &UIWin_Native::mRollSpeed);
}

void UIWin_Native::Binding() {
    GameObject* root = gameObject();
    mBtnCoin = UIFindChild::Find<Button>(root, "Btn_Coin");
    mBtnNextTimed = UIFindChild::Find<Button>(root, "Btn_NextTimed");
    mBtnNext = UIFindChild::Find<Button>(root, "Btn_Next");
    mBtnAdCoin = UIFindChild::Find<Button>(root, "Btn_AdCoin");
    mTxtSmallReward = UIFindChild::Find<Text>(root, "Txt_SmallReward");
    mTxtReward = UIFindChild::Find<Text>(root, "Txt_Reward");
    mSkinProgress = UIFindChild::Find<GameObject>(root, "Panel_SkinProgress");
    mOtherProgress = UIFindChild::Find<GameObject>(root, "Panel_Progress");
    mRoller = UIFindChild::Find<GameObject>(root, "Panel_Roller");
    mNativeArea = UIFindChild::Find<RectTransform>(root, "Native_Area");
    mPointer = UIFindChild::Find<RectTransform>(root, "Img_Pointer");
}

void UIWin_Native::ListenerAdd() {
    BindBtn(mBtnCoin.get(), [this] { OnADKeyClick(); });
    BindBtn(mBtnNextTimed.get(), [this] { OnNextClick(); });
    BindBtn(mBtnAdCoin.get(), [this] { OnAdCoinClick(); });
    BindBtn(mBtnNext.get(), [this] { OnNextClick(); });
}

void UIWin_Native::ListenerRemove() {
    for (Button* b : {mBtnCoin.get(), mBtnNextTimed.get(), mBtnAdCoin.get(), mBtnNext.get()})
        if (b) b->onClick.RemoveAllListeners();
    // Voids an ad request still waiting out its 0.1 s; the call below hides one already shown.
    ++mOpening;
    SDKUtilityTool::ShowNative(false, mNativeArea.get(), nullptr, std::string(NativePlacement));
}

void UIWin_Native::ShowNative() {
    const int opening = mOpening;
    Timer::Creator(0.1f, engine::BindAlive(this, [opening](UIWin_Native& form) {
        // The screen closed (or closed and opened again) before the delay ran out: no ad for it.
        if (form.mOpening != opening || !form.gameObject()->activeInHierarchy()) return;
        ++form.nativeRequests;
        SDKUtilityTool::ShowNative(true, form.mNativeArea.get(), nullptr, std::string(NativePlacement));
    }));
}

void UIWin_Native::SetData() {
    ShowNative();
    const LevelInfo record = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    if (record.MaxPlayerLv - 1 == SDKUtilityTool::GetIntByOnline(ORXParamKey::ShowReviewLevel)) SDKUtilityTool::Review();
    if (Text* t = mTxtSmallReward.get()) t->SetText(std::string(GainPrefix) + "1");
    if (GameObject* p = mSkinProgress.get()) p->SetActive(false);
    if (GameObject* p = mOtherProgress.get()) p->SetActive(true);
    EventUtil::SendMessage(UIEventID::OpenUIWin);
    // An MMOLevel of 3 still gives the plain layout, 4 the rolling one. The pointer's place and
    // mRollDir are not reset, so the sweep goes on from where it stopped.
    mIsRolling = UserInfo::MMOLevel() > 3;
    if (Button* b = mBtnAdCoin.get()) b->gameObject()->SetActive(mIsRolling);
    if (GameObject* r = mRoller.get()) r->SetActive(mIsRolling);
    // Without the reward module (a desktop run) its answer is 0: the screen keeps its own base reward
    // rather than granting nothing.
    if (const int reward = SDKUtilityTool::GetRewardDiamondOfLevel(); reward > 0) mRewardBase = reward;
    mMultiple = 1;
    ShowReward(mRewardBase);
    // One next button serves each layout: this one when plain, the timed one when rolling.
    if (Button* b = mBtnNext.get()) b->gameObject()->SetActive(!mIsRolling);
    if (Button* b = mBtnNextTimed.get()) b->gameObject()->SetActive(false);
    if (mIsRolling) {
        const int opening = mOpening;
        Timer::Creator(2.1f, engine::BindAlive(this, [opening](UIWin_Native& form) {
            if (form.mOpening != opening) return;
            if (Button* b = form.mBtnNextTimed.get()) b->gameObject()->SetActive(true);
        }));
    }
}

void UIWin_Native::ShowReward(int coins) {
    if (Text* t = mTxtReward.get()) t->SetText(std::string(GainPrefix) + std::to_string(coins));
}

// At the default 50 units a second, the way from -200 to 200 takes 8 s.
void UIWin_Native::Update() {
    if (!mIsRolling) return;
    RectTransform* pointer = mPointer.get();
    if (!pointer) return;
    Vector3 p = pointer->localPosition();
    p.x += mRollSpeed * static_cast<float>(mRollDir) * Time::deltaTime();
    // Clamping keeps a long frame from carrying the pointer past the end: 199 plus 5 becomes 200,
    // and the next frame moves back.
    if (p.x >= mRollArea.y) {
        mRollDir = -1;
        p.x = mRollArea.y;
    } else if (p.x <= mRollArea.x) {
        mRollDir = 1;
        p.x = mRollArea.x;
    }
    // Comes before SetMultiple, which reads the position back from the pointer.
    pointer->SetLocalPosition(p);
    SetMultiple();
}

// Zones go by distance from the centre, so both sides count alike, and their upper bound is
// excluded: 39.9 gives 3, 40 gives 2, 120 gives 1.5. As the 1.5 zone runs to 201, the turning
// points at 200 still fall in it.
void UIWin_Native::SetMultiple() {
    const float d = mPointer ? std::fabs(mPointer->localPosition().x) : 0.0f;
    if (IsInArea(d, m3XArea))
        mMultiple = 3;
    else if (IsInArea(d, m2XArea))
        mMultiple = 2;
    else if (IsInArea(d, m1_5XArea))
        mMultiple = 1.5f;
    else
        mMultiple = 1;
    ShowReward(static_cast<int>(mMultiple * static_cast<float>(mRewardBase)));
}

void UIWin_Native::OnNextClick() {
    CloseUIForm();
    UserInfo::SetKey(UserInfo::Key() + mRewardBase);
    // Captures nothing from the closed form and reads the selected level only when it runs. For a
    // level type other than Basic, or without a BasicLevelLogic, it does nothing.
    auto next = [] {
        if (UserInfo::CurLevelType() != LevelType::Basic) return;
        if (BasicLevelLogic* logic = BasicLevelLogic::Instance())
            logic->Skip2Lv(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv);
    };
    if (ADHelper* ad = ADHelper::Instance())
        ad->PlayIV(ORXIVAdPositionName::IV_Success, next, IVType::IV1);
    else
        next();
}

void UIWin_Native::OnAdCoinClick() {
    ADHelper* ad = ADHelper::Instance();
    if (!ad) return;
    // Two payments make up the shown sum: base 200 at multiple 3 pays 200 in OnNextClick and 400
    // here. With base 15 at 1.5 they are 15 and 7, matching the 22 on show, since both casts drop
    // the half.
    ad->PlayRV(ORXRVPositionName::RV_Get_Gems, engine::BindAlive(this, [](UIWin_Native& form) {
        const float multiple = form.mMultiple;
        const int base = form.mRewardBase;
        form.OnNextClick();
        UserInfo::SetKey(UserInfo::Key() + static_cast<int>((multiple - 1) * static_cast<float>(base)));
    }));
}

// Pays the same 1 that SetData writes as "+1", so the two have to change together. The screen
// stays open.
void UIWin_Native::OnADKeyClick() { UserInfo::SetKey(UserInfo::Key() + 1); }
