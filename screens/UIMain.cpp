/*
 * Combines the main menu with the combat HUD. ChangeUIState swaps the controls of the two states.
 * In combat, clicks on the magic buttons fill a left and then a right pick; the second one
 * schedules ReleaseSkill, which hands the pair to PlayerLogic, and its DelSkillOver event brings
 * OnSkillReleaseOver to reset the picks for another round. Pointer presses become drag events
 * while mIsGameState holds, and the player's movement events switch that flag off and on. Picks
 * are zero-based here, while PlayerLogic gets them plus one.
 */
#include "screens/UIMain.h"

#include <string>

#include "combat/MagicItem.h"
#include "combat/MagicSelelct.h"
#include "combat/MapManager.h"
#include "combat/PlayerLogic.h"
#include "common/CommonConst.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "data/LanguageTool.h"
#include "data/LevelInfo.h"
#include "data/UserInfo.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SoundName.h"
#include "lines/GuideController.h"
#include "screens/UIFindChild.h"
#include "sdk/ADHelper.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UIMain) {
    t.Field("MagicItem", &UIMain::magicItems);
    t.Field("MagicSelelct_Left", &UIMain::MagicSelelct_Left);
    t.Field("MagicSelelct_Right", &UIMain::MagicSelelct_Right);
    // The release step is scheduled by the same name the player's cast sound goes by.
    t.Operation(std::string(SoundName::ReleaseSkillSound), &UIMain::ReleaseSkill);
}

void UIMain::Binding() {
    GameObject* root = gameObject();
    mClickBlocker = UIFindChild::Find<GameObject>(root, "ClickBlocker");
    mSelectBlocker = UIFindChild::Find<GameObject>(root, "SelectBlocker");
    mBtnStart = UIFindChild::Find<Button>(root, "Btn_Start");
    mBtnSetting = UIFindChild::Find<Button>(root, "Btn_Setting");
    mBtnBackHome = UIFindChild::Find<Button>(root, "Btn_BackHome");
    mTxtLevel = UIFindChild::Find<Text>(root, "Txt_Level");
    mLevelPanel = UIFindChild::Find<GameObject>(root, "Panel_Level");
    mGuide = UIFindChild::Find<GuideController>(root, GuideController::ObjectName);
}

void UIMain::ListenerAdd() {
    BindBtn(mBtnStart.get(), [this] { OnStartGameClick(); });
    BindBtn(mBtnSetting.get(), [this] { OnSettingClick(); });
    BindBtn(mBtnBackHome.get(), [this] { OnBackHomeClick(); });
    for (const Ref<MagicItem>& item : magicItems)
        if (MagicItem* m = item.get()) m->DelSkillClick.Add(this, &UIMain::OnSkillClick);
    EventUtil::AddListener(GameEventID::StartMove, this, &UIMain::OnPlayerStartMove);
    EventUtil::AddListener(GameEventID::EndMove, this, &UIMain::OnPlayerEndMove);
    EventUtil::AddListener(GameEventID::PlayerGetHurt, this, &UIMain::OnPlayerGetHurt);
    EventUtil::AddListener(UIEventID::IsReleaseSkill, this, &UIMain::OnIsReleaseSkill);
}

void UIMain::ListenerRemove() {
    for (Button* b : {mBtnStart.get(), mBtnSetting.get(), mBtnBackHome.get()})
        if (b) b->onClick.RemoveAllListeners();
    for (const Ref<MagicItem>& item : magicItems)
        if (MagicItem* m = item.get()) m->DelSkillClick.Remove(this, &UIMain::OnSkillClick);
    EventUtil::RemoveListener(GameEventID::StartMove, this, &UIMain::OnPlayerStartMove);
    EventUtil::RemoveListener(GameEventID::EndMove, this, &UIMain::OnPlayerEndMove);
    EventUtil::RemoveListener(GameEventID::PlayerGetHurt, this, &UIMain::OnPlayerGetHurt);
    EventUtil::RemoveListener(UIEventID::IsReleaseSkill, this, &UIMain::OnIsReleaseSkill);
    // Covers a form closed in the middle of a cast, when OnSkillReleaseOver has not yet removed
    // its own listener.
    if (PlayerLogic* player = PlayerLogic::Instance())
        player->DelSkillOver.Remove(this, &UIMain::OnSkillReleaseOver);
    // A release still waiting for its delay must not fire after closing. The flag has to fall with
    // it, or OnMagicSelect would refuse clicks at the next opening.
    CancelInvoke();
    mReleasePending = false;
}

void UIMain::SetData() {
    UserInfo::SetCurPlayMode(UserInfo::PlayMode::Combat);
    ChangeMainState();
    // A button's position in the list is the index it is given, the same numbering OnMagicSelect
    // uses to find it.
    for (size_t i = 0; i < magicItems.size(); ++i)
        if (MagicItem* m = magicItems[i].get()) m->Init(static_cast<int>(i));
    const LevelInfo record = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType());
    if (Text* t = mTxtLevel.get())
        t->SetText(LanguageTool::GetLanguageValue(LevelWordKey) + std::string(LevelSeparator) +
                   std::to_string(record.CurSelectLv));
    // Until a skill has been released, the guide is shown and the game state is entered at once,
    // without waiting for the start button.
    const bool released = UserInfo::IsReleaseSkill();
    if (GuideController* guide = mGuide.get()) guide->SetActive(!released);
    if (!released) OnStartGameClick();
}

void UIMain::Update() {
    if (Input::GetKeyDown(KeyCode::O))
        if (ADHelper* ad = ADHelper::Instance()) ad->ShowTip(std::string(TipKeyOfO));
}

void UIMain::ChangeUIState(GameStateType state) {
    const bool game = state == GameStateType::Game;
    // The click blocker is only ever lowered here, on leaving the game state; entering it leaves
    // the blocker as it was.
    if (!game)
        if (GameObject* b = mClickBlocker.get()) b->SetActive(false);
    mIsGameState = game;
    if (GameObject* b = mSelectBlocker.get()) b->SetActive(!game);
    for (Button* b : {mBtnSetting.get(), mBtnStart.get()})
        if (b) b->gameObject()->SetActive(!game);
    if (Button* b = mBtnBackHome.get()) b->gameObject()->SetActive(game);
    if (GameObject* p = mLevelPanel.get()) p->SetActive(!game);
    for (MagicSelelct* slot : {MagicSelelct_Left.get(), MagicSelelct_Right.get()}) {
        if (!slot) continue;
        slot->gameObject()->SetActive(game);
        if (game) {
            // A slot gets its icon from the current picks, which are kept on entering the game
            // state and cleared below on leaving it.
            slot->SetMagicIcon(slot == MagicSelelct_Left.get() ? mLeftSkill : mRightSkill);
            slot->LeisureStateAnim();
        }
    }
    if (!game) mLeftSkill = mRightSkill = NoSkill;
}

void UIMain::TintSlot(MagicSelelct* slot, MagicItem* item) {
    Image* icon = slot ? slot->Img_MagicIcon.get() : nullptr;
    if (!icon) return;
    // Without element art the slot wears the colour of the picked button's icon; empty, its own grey.
    Image* from = item ? item->Img_MagicIcon.get() : nullptr;
    icon->SetColor(from ? from->color() : EmptySlotColor);
}

void UIMain::SetAllCannotChoose(bool covered) {
    for (const Ref<MagicItem>& item : magicItems)
        if (MagicItem* m = item.get()) m->CannotChooseStateActive(covered);
}

// Leaves open only the buttons that can be combined with the first pick. Everything is covered
// first and the partners are then uncovered, so without a player all buttons stay covered.
void UIMain::CheckItemCannotChooseState(int first) {
    SetAllCannotChoose(true);
    PlayerLogic* player = PlayerLogic::Instance();
    if (!player) return;
    // Partner numbers start at one and skillType at zero, hence the plus one: partner 3 uncovers
    // the button whose skillType is 2.
    for (int partner : player->GetMatchingSkillType(first))
        for (const Ref<MagicItem>& item : magicItems)
            if (MagicItem* m = item.get(); m && static_cast<int>(m->skillType) + 1 == partner)
                m->CannotChooseStateActive(false);
}

void UIMain::OnMagicSelect(int type) {
    // Both picks are set and their release is pending or running: a further click changes nothing (it
    // would otherwise schedule a second release of the same pair).
    if (mReleasePending || (mLeftSkill != NoSkill && mRightSkill != NoSkill)) return;
    // An index outside the list gives no item, and TintSlot then falls back to the empty colour.
    MagicItem* item = type >= 0 && type < static_cast<int>(magicItems.size())
                          ? magicItems[static_cast<size_t>(type)].get()
                          : nullptr;
    // The first click fills the left slot and the second the right. Clicking 0 and then 2 shows
    // hand magic 1 on the left and 3 on the right, and ReleaseSkill later passes 1 and 3.
    if (mLeftSkill == NoSkill) {
        mLeftSkill = type;
        if (MagicSelelct* slot = MagicSelelct_Left.get()) {
            TintSlot(slot, item);
            // The hand effect is handed to the slot animation as a callback. It looks the player
            // up when it runs, since the player may be gone by then.
            slot->SelectAnim(item, [type] {
                if (PlayerLogic* p = PlayerLogic::Instance()) p->SetHandMagicShow(true, type + 1);
            });
        }
        // Done after the left pick alone, because it limits what may become the right one.
        CheckItemCannotChooseState(type + 1);
    } else if (mRightSkill == NoSkill) {
        mRightSkill = type;
        if (MagicSelelct* slot = MagicSelelct_Right.get()) {
            TintSlot(slot, item);
            slot->SelectAnim(item, [type] {
                if (PlayerLogic* p = PlayerLogic::Instance()) p->SetHandMagicShow(false, type + 1);
            });
        }
    }
    if (mLeftSkill != NoSkill && mRightSkill != NoSkill) {
        if (GameObject* b = mSelectBlocker.get()) b->SetActive(true);
        SetAllCannotChoose(true);
        // Stays set through the delay and the cast until OnSkillReleaseOver or ListenerRemove
        // clears it.
        mReleasePending = true;
        Invoke(SoundName::ReleaseSkillSound, ReleaseDelay);
    }
}

void UIMain::ReleaseSkill() {
    PlayerLogic* player = PlayerLogic::Instance();
    // With no player nothing would report the end of the cast, so the reset is called directly;
    // otherwise the select blocker and the pending flag would stay on.
    if (!player) {
        OnSkillReleaseOver();
        return;
    }
    // Subscribed before the release, so that an end reported during the call itself is not missed.
    player->DelSkillOver.Add(this, &UIMain::OnSkillReleaseOver);
    player->ReleaseNewSkill(mLeftSkill + 1, mRightSkill + 1);
}

// Ends a round, whether the player reported it or ReleaseSkill came here directly. Removing the
// listener first keeps the next release from being reported twice; then the picks, slots and
// covers return to their empty state.
void UIMain::OnSkillReleaseOver() {
    if (PlayerLogic* player = PlayerLogic::Instance())
        player->DelSkillOver.Remove(this, &UIMain::OnSkillReleaseOver);
    if (GameObject* b = mSelectBlocker.get()) b->SetActive(false);
    mLeftSkill = mRightSkill = NoSkill;
    mReleasePending = false;
    for (MagicSelelct* slot : {MagicSelelct_Left.get(), MagicSelelct_Right.get()})
        if (slot) {
            TintSlot(slot, nullptr);
            slot->LeisureStateAnim();
        }
    SetAllCannotChoose(false);
}

void UIMain::OnStartGameClick() {
    UserInfo::SetCurLevelType(LevelType::Basic);
    ChangeGameState();
    // Before any skill has been released the screen changes but the map does not start;
    // OnIsReleaseSkill starts it when the event arrives with the flag set.
    if (UserInfo::IsReleaseSkill())
        if (MapManager* map = MapManager::Instance()) map->StartGame();
}

void UIMain::OnIsReleaseSkill(const std::any&) {
    if (UserInfo::IsReleaseSkill())
        if (MapManager* map = MapManager::Instance()) map->StartGame();
}

void UIMain::OnSettingClick() { OpenUIForm(CommonConst::UISettingForm); }

void UIMain::OnBackHomeClick() { MapManager::Back2Home(); }

// A press outside the game state is ignored and leaves no mark, so the release that follows it
// does not send EndDrag on its own account.
void UIMain::OnPointerDown(PointerEventData&) {
    if (!mIsGameState) return;
    mIsPressed = true;
    EventUtil::SendMessage(GameEventID::StartDrag);
}

void UIMain::OnPointerUp(PointerEventData&) {
    if (mIsGameState && mIsPressed) EventUtil::SendMessage(GameEventID::EndDrag);
}

void UIMain::OnPlayerStartMove(const std::any&) {
    // Both flags fall before EndDrag is sent, so lifting the finger during the move sends no
    // second one. The select blocker stays up until OnPlayerEndMove.
    mIsGameState = false;
    mIsPressed = false;
    if (GameObject* b = mSelectBlocker.get()) b->SetActive(true);
    EventUtil::SendMessage(GameEventID::EndDrag);
}

void UIMain::OnPlayerEndMove(const std::any&) {
    mIsGameState = true;
    if (GameObject* b = mSelectBlocker.get()) b->SetActive(false);
}

void UIMain::OnPlayerGetHurt(const std::any&) {
    // Looked up at the first hit and kept for later ones; without an Image on the form there is no
    // flash.
    if (!mFlash) mFlash = gameObject()->GetComponent<Image>();
    Image* flash = mFlash.get();
    if (!flash) return;
    // A second hit during a flash replaces it. Kill can find the running tween because SetTarget
    // below ties it to this image; without that, two tweens would write the same colour.
    Tween::Kill(flash);
    flash->SetColor(Color(1, 0, 0, 0));
    Ref<Image> ref(flash);
    // Alpha rises from 0 to 0.25 in a quarter of a second and falls back in the second loop, so
    // the red is gone after about half a second.
    Tween::Float(0, 0.25f, 0.25f,
                 [ref](float a) {
                     if (Image* img = ref.get()) img->SetColor(Color(1, 0, 0, a));
                 })
        .SetTarget(flash)
        .SetLoops(2, LoopType::Yoyo);
}
