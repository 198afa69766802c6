/*
 * Runs the drawing HUD from level loads and game events; SetData does nothing. RefreshUI resets
 * the form for a level: texts, result pictures, the line drawer, the hint wait and the choice of
 * hint and skip buttons. The EndDrag event starts the countdown with the length taken from the
 * level row. A win or fail event stops it, raises the blocker and plays the matching picture,
 * after which BasicLevelLogic gets the win or the replay. The paid hint and the skip wait for a
 * rewarded ad's callback, while the free hint goes straight through.
 */
#include "screens/UIGame.h"

#include <string>

#include "data/LanguageTool.h"
#include "data/LevelCfgMgr.h"
#include "data/LevelInfo.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "common/EventUtil.h"
#include "framework/GameController.h"
#include "common/GameEnums.h"
#include "framework/SettingUtilty.h"
#include "framework/SoundName.h"
#include "lines/BasicLevelLogic.h"
#include "lines/Countdown.h"
#include "lines/LinesDrawer.h"
#include "screens/LoopTweenAnim.h"
#include "screens/UIFindChild.h"
#include "sdk/ADHelper.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UIGame) {
    t.Field("TipCountdownCount", &UIGame::TipCountdownCount);
    t.Operation("RefreshUI", &UIGame::RefreshUI);
}

namespace {
template <typename T>
T* Find(GameObject* root, std::string_view name) {
    return UIFindChild::Find<T>(root, name);
}
void Show(const Ref<Button>& b, bool on) {
    if (Button* button = b.get()) button->gameObject()->SetActive(on);
}
}  // namespace

void UIGame::Binding() {
    GameObject* root = gameObject();
    mTxtTitle = Find<Text>(root, "Txt_Title");
    mTxtLevel = Find<Text>(root, "Txt_Level");
    mBtnBack = Find<Button>(root, "Btn_Back");
    mBtnReplay = Find<Button>(root, "Btn_Replay");
    mBtnCoin = Find<Button>(root, "Btn_Coin");
    mBtnTip = Find<Button>(root, "Btn_Tip");
    mBtnSkip = Find<Button>(root, "Btn_Skip");
    mBtnFreeTip = Find<Button>(root, "Btn_FreeTip");
    mCountdown = Find<Countdown>(root, "Countdown");
    mImgWin = Find<Transform>(root, "Img_Win");
    mImgFail = Find<Transform>(root, "Img_Fail");
    mBlocker = Find<GameObject>(root, "Blocker");
}

void UIGame::ListenerAdd() {
    BindBtn(mBtnBack.get(), [this] { OnBackClick(); });
    BindBtn(mBtnReplay.get(), [this] { OnReplayClick(); });
    BindBtn(mBtnCoin.get(), [this] { OnADGetKeyClick(); });
    BindBtn(mBtnTip.get(), [this] { OnGameTipClick(); });
    BindBtn(mBtnFreeTip.get(), [this] { OnFreeGameTipClick(); });
    BindBtn(mBtnSkip.get(), [this] { OnGameSkipLvClick(); });
    EventUtil::AddListener(GameEventID::TimerEnd, this, &UIGame::OnTimerEnd);
    EventUtil::AddListener(GameEventID::EndDrag, this, &UIGame::OnEndDraw);
    EventUtil::AddListener(GameEventID::GameWin, this, &UIGame::OnGameWin);
    EventUtil::AddListener(GameEventID::GameFail, this, &UIGame::OnGameFail);
}

void UIGame::ListenerRemove() {
    for (Button* b : {mBtnBack.get(), mBtnReplay.get(), mBtnCoin.get(), mBtnTip.get(), mBtnFreeTip.get(), mBtnSkip.get()})
        if (b) b->onClick.RemoveAllListeners();
    EventUtil::RemoveListener(GameEventID::TimerEnd, this, &UIGame::OnTimerEnd);
    EventUtil::RemoveListener(GameEventID::EndDrag, this, &UIGame::OnEndDraw);
    EventUtil::RemoveListener(GameEventID::GameWin, this, &UIGame::OnGameWin);
    EventUtil::RemoveListener(GameEventID::GameFail, this, &UIGame::OnGameFail);
}

void UIGame::Exit() {
    BaseUIForm::Exit();
    // The countdown is a separate component, so it is stopped explicitly when the form exits.
    if (Countdown* c = mCountdown.get()) c->StopTimer();
}

void UIGame::RefreshUI() {
    // A level load may call this before the form has been bound, so an unset level text triggers
    // the binding here.
    if (!mTxtLevel) Binding();
    const LevelInfo record = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    if (Text* t = mTxtLevel.get())
        t->SetText(LanguageTool::GetLanguageValue(LevelWordKey) + std::string(LevelSeparator) +
                   std::to_string(record.CurSelectLv));
    const int id = UserInfo::GetLvIDByLevelType(record.CurSelectLv, UserInfo::CurLevelType());
    const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(id);
    // A missing row leaves the title empty and the countdown at its last value; the level driver logs it.
    if (!row) Log::Format(LogLevel::Error, NoRowText, id);
    if (Text* t = mTxtTitle.get()) t->SetText(row ? LanguageTool::GetLanguageValue(row->TitleKey) : std::string());
    for (Transform* picture : {mImgWin.get(), mImgFail.get()})
        if (picture) {
            // A result animation may still be running. It has to be killed before the scale is
            // reset, or its next step would make the picture visible again.
            Tween::Kill(picture);
            picture->SetLocalScale(Vector3());
        }
    if (LinesDrawer* drawer = LinesDrawer::Instance()) {
        drawer->Clear();
        drawer->isCanDraw = true;
    }
    // The old countdown stops now, but the new length is only stored: it takes effect when the
    // next EndDrag reaches OnEndDraw.
    if (Countdown* c = mCountdown.get()) c->StopTimer();
    if (row) mDrawEndTime = static_cast<float>(row->CountdownTime);
    lvTipBtnReset();
    NewPlayerManage(record);
    if (GameObject* blocker = mBlocker.get()) blocker->SetActive(false);
}

void UIGame::NewPlayerManage(const LevelInfo& record) {
    Log::Format(LogLevel::Info, "UIGame: highest level ", record.MaxPlayerLv, ", current level ", record.CurSelectLv);
    // Skip and the paid hint appear once the player has got past level 3, or when an earlier level
    // is replayed. With highest level 3, selecting level 3 hides both and selecting level 2 shows
    // both; with highest level 4 they are offered on any level.
    const bool offered = record.MaxPlayerLv > 3 || record.CurSelectLv < record.MaxPlayerLv;
    Show(mBtnSkip, offered);
    Show(mBtnTip, offered);
    Show(mBtnFreeTip, false);
    // On the first visit to level 4 the free hint takes the place of the paid one; skip stays
    // visible. Once the highest level is 5, level 4 has the paid hint again.
    if (record.CurSelectLv == 4 && record.MaxPlayerLv == 4) {
        Show(mBtnTip, false);
        Show(mBtnFreeTip, true);
    }
}

// Ends a running heartbeat and starts the wait again from its full length. The tween is killed
// before scale and rotation are restored, so that it cannot overwrite them.
void UIGame::lvTipBtnReset() {
    if (Button* tip = mBtnTip.get()) {
        Transform* t = tip->transform();
        Tween::Kill(t);
        t->SetLocalScale(Vector3::one());
        t->SetLocalEulerAngles({0, 0, 0});
    }
    mIsTipCounting = true;
    mTipCountdown = TipCountdownCount;
}

void UIGame::Update() {
    // The wait fires once per reset: at zero the flag drops, so refilling the counter below does
    // not start another round. With the default of 10, the button starts to beat about ten seconds
    // after lvTipBtnReset. A TipCountdownCount of zero or less means no heartbeat, since this test
    // returns first.
    if (!mIsTipCounting || mTipCountdown <= 0) return;
    mTipCountdown -= Time::deltaTime();
    if (mTipCountdown <= 0) {
        mIsTipCounting = false;
        mTipCountdown = TipCountdownCount;
        if (Button* tip = mBtnTip.get()) LoopTweenAnim::HeartBeat(tip->transform());
    }
}

void UIGame::OnEndDraw(const std::any&) {
    if (Countdown* c = mCountdown.get()) c->SetTimer(mDrawEndTime, 0);
}

void UIGame::OnTimerEnd(const std::any&) { Log::Info(TimerEndText); }

void UIGame::OnGameWin(const std::any&) {
    AudioManager::PlayAudioEffectMusic(SoundName::GameWinSound);
    if (Countdown* c = mCountdown.get()) c->StopTimer();
    if (GameController* controller = GameController::Instance()) controller->PlayWinFx();
    // The callback does not use the form, so the win still reaches the level logic if the HUD is
    // gone when the animation ends. Level types other than Basic stop after the picture.
    ResultImgAnim(mImgWin.get(), [] {
        if (UserInfo::CurLevelType() != LevelType::Basic) return;
        if (BasicLevelLogic* logic = BasicLevelLogic::Instance()) logic->OnGameWin();
    });
}

void UIGame::OnGameFail(const std::any&) {
    AudioManager::PlayAudioEffectMusic(SoundName::GameFailSound);
    if (Countdown* c = mCountdown.get()) c->StopTimer();
    // The replay starts from the animation's end, with false marking it as a failure rather than a
    // press of the replay button.
    ResultImgAnim(mImgFail.get(), engine::BindAlive(this, [](UIGame& form) { form.ReplayGame(false); }));
}

// Shows a result picture and then runs the callback. The blocker goes up first and is not lowered
// here; the next RefreshUI does that. Without a picture the callback runs at once, so the win or
// replay still goes ahead.
void UIGame::ResultImgAnim(Transform* picture, std::function<void()> callback) {
    SettingUtilty::Shake(ShakeStrengthType::heavy);
    if (GameObject* blocker = mBlocker.get()) blocker->SetActive(true);
    if (!picture) {
        if (callback) callback();
        return;
    }
    picture->SetLocalScale(Vector3());
    Ref<Transform> target(picture);
    // Two yoyo loops of one second each grow the picture to full size and shrink it again, so the
    // callback comes about two seconds after the start. The Ref covers a picture destroyed in the
    // meantime.
    Tweens::Scale(picture, 1.0f, 1.0f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete([target, callback] {
        if (Transform* t = target.get()) t->SetLocalScale(Vector3());
        if (callback) callback();
    });
}

// Puts an interstitial before the replay. The continuation refreshes the HUD first, which clears
// the old line and lowers the blocker, and then restarts the level logic. It holds the form
// through a Ref because the ad may outlast it. Without an ad helper it runs immediately.
void UIGame::ReplayGame(bool isReplayClick) {
    Ref<UIGame> self(this);
    auto after = [self] {
        if (UIGame* form = self.get()) form->RefreshUI();
        if (UserInfo::CurLevelType() != LevelType::Basic) return;
        if (BasicLevelLogic* logic = BasicLevelLogic::Instance()) logic->ReplayGame();
    };
    ADHelper* ad = ADHelper::Instance();
    if (!ad) {
        after();
        return;
    }
    if (isReplayClick)
        ad->PlayIV(ORXIVAdPositionName::IV_Retry, after, IVType::IV2);
    else
        ad->PlayIV(ORXIVAdPositionName::IV_Fail, after, IVType::IV1);
}

void UIGame::OnBackClick() {
    if (BasicLevelLogic* logic = BasicLevelLogic::Instance()) logic->Back2Main();
}

void UIGame::OnReplayClick() { ReplayGame(true); }

void UIGame::OnADGetKeyClick() { UserInfo::SetKey(UserInfo::Key() + 1); }

void UIGame::OnGameTipClick() {
    ADHelper* ad = ADHelper::Instance();
    if (!ad) return;
    Ref<UIGame> self(this);
    ad->PlayRV(ORXRVPositionName::RV_Get_Tips, [self] {
        // The hint wait restarts when the ad calls back, not at the click, so a press without a
        // reward leaves the heartbeat as it was.
        if (UIGame* form = self.get()) form->lvTipBtnReset();
        if (UserInfo::CurLevelType() != LevelType::Basic) return;
        if (BasicLevelLogic* logic = BasicLevelLogic::Instance()) logic->ShowLvTip();
    });
}

// Unlike the paid hint, this needs no ad helper and leaves the hint wait alone.
void UIGame::OnFreeGameTipClick() {
    if (UserInfo::CurLevelType() != LevelType::Basic) return;
    if (BasicLevelLogic* logic = BasicLevelLogic::Instance()) logic->ShowLvTip();
}

void UIGame::OnGameSkipLvClick() {
    ADHelper* ad = ADHelper::Instance();
    if (!ad) return;
    ad->PlayRV(ORXRVPositionName::RV_Get_Skip, [] {
        // The progress is read inside the callback, so the target follows the level selected at
        // that moment: 6 leads to 7.
        const LevelInfo record = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
        if (BasicLevelLogic* logic = BasicLevelLogic::Instance()) logic->Skip2Lv(record.CurSelectLv + 1);
    });
}
