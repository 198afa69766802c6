/*
 * Shows one skin's state and handles its clicks. SetData loads the texts and icon from the skin
 * table, and RefreshState turns the result of GetSkinState into visible marks and buttons. The
 * clicks report the skin through SendClickMsg, and only a skin in the player's owned list can
 * become the current one. A rewarded video adds the skin to that list first and then takes the
 * same path as a click on an owned skin.
 */
#include "screens/SkinListItem.h"

#include <algorithm>
#include <any>
#include <vector>

#include "data/SkinInfoDataConfig.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/SoundName.h"
#include "screens/SkinTable.h"
#include "sdk/ADHelper.h"

ENGINE_REGISTER_TYPE(SkinListItem) {
    t.Field("selectBg", &SkinListItem::selectBg);
    t.Field("icon", &SkinListItem::icon);
    t.Field("selectYes", &SkinListItem::selectYes);
    t.Field("btnAD", &SkinListItem::btnAD);
    t.Field("btnLock", &SkinListItem::btnLock);
    t.Field("txtName", &SkinListItem::txtName);
    t.Operation("OnAcquiredClick", &SkinListItem::OnAcquiredClick);
    t.Operation("OnADClick", &SkinListItem::OnADClick);
    t.Operation("OnLockClick", &SkinListItem::OnLockClick);
}

namespace {

// Reads the owned list anew on each call, so a skin added a moment ago already counts.
bool Owns(int skinID) {
    const std::vector<int> owned = UserInfo::AcquiredSkinList();
    return std::find(owned.begin(), owned.end(), skinID) != owned.end();
}

}  // namespace

// The id is stored first because the state check and the message both read it. A skin without a
// table row keeps the previous icon and texts, but its name is still looked up.
void SkinListItem::SetData(int skinID) {
    mSkinID = skinID;
    SkinInfoDataConfig* table = SkinTable::Get();
    SkinInfoData row;
    if (table && table->GetSkinCfg(skinID, row)) {
        if (engine::Image* image = icon.get(); image && row.icon) {
            image->SetSprite(row.icon.get());
            image->SetNativeSize();
        }
        mAboutText = SkinTable::About(skinID);
        mLockText = SkinTable::LockText(row.getValue);
    }
    if (engine::Text* label = txtName.get()) label->SetText(SkinTable::Name(skinID));
    RefreshState();
    // The current skin announces itself as soon as its cell is filled; this needs mAboutText, so
    // it comes last.
    if (UserInfo::CurSkinID() == skinID) SendClickMsg(mAboutText);
}

// Ownership is tested before the way of getting the skin, so an owned level reward stays owned
// whatever level is reached. An unknown skin counts as locked.
SkinState SkinListItem::GetSkinState() const {
    SkinInfoDataConfig* table = SkinTable::Get();
    SkinInfoData row;
    if (!table || !table->GetSkinCfg(mSkinID, row)) {
        engine::Log::Format(engine::LogLevel::Error, UnknownSkinText, mSkinID);
        return SkinState::Lock;
    }
    if (Owns(mSkinID)) return SkinState::Acquired;
    if (row.getType != GetSkinType::LevelReward) return SkinState::Unlock;
    // The level compared is the highest of the level type now selected. With a required level of
    // 20, reaching 19 keeps the skin locked and reaching 20 unlocks it.
    const int reached = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()).MaxPlayerLv;
    return reached < row.getValue ? SkinState::Lock : SkinState::Unlock;
}

void SkinListItem::RefreshState() {
    switch (GetSkinState()) {
        case SkinState::Acquired:
            AcquiredState();
            break;
        case SkinState::Unlock:
            UnlockState();
            break;
        default:
            LockState();
            break;
    }
}

// The marks depend on the current skin at the time of the call, so a cell must be refreshed after
// the choice moves to or from it.
void SkinListItem::AcquiredState() {
    const bool current = UserInfo::CurSkinID() == mSkinID;
    Show(selectBg, current);
    Show(selectYes, current);
    Show(btnAD, false);
    Show(btnLock, false);
}

void SkinListItem::UnlockState() {
    Show(selectBg, false);
    Show(selectYes, false);
    Show(btnAD, true);
    Show(btnLock, false);
}

void SkinListItem::LockState() {
    Show(selectBg, false);
    Show(selectYes, false);
    Show(btnAD, false);
    Show(btnLock, true);
}

void SkinListItem::Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* go = object.get()) go->SetActive(visible);
}

void SkinListItem::OnAcquiredClick() {
    engine::Log::Format(engine::LogLevel::Info, AcquiredClickText, mSkinID);
    AudioManager::PlayAudioEffectUI(SoundName::BtnClickSound);
    SetSkin2Cur();
}

// Choosing the current skin again sends no message.
void SkinListItem::SetSkin2Cur() {
    if (UserInfo::CurSkinID() == mSkinID) return;
    // Only an owned skin may become the current one (a skin the table doesn't know is never added).
    if (!Owns(mSkinID)) return;
    UserInfo::SetCurSkinID(mSkinID);
    SendClickMsg(mAboutText);
}

// Sends the unlock condition in place of the description; the current skin stays as it is.
void SkinListItem::OnLockClick() {
    AudioManager::PlayAudioEffectUI(SoundName::BtnClickSound);
    engine::Log::Format(engine::LogLevel::Info, LockClickText, mSkinID);
    SendClickMsg(mLockText);
}

void SkinListItem::OnADClick() {
    AudioManager::PlayAudioEffectUI(SoundName::BtnClickSound);
    engine::Log::Format(engine::LogLevel::Info, ADClickText, mSkinID);
    // The skin is shown before the video is requested, and also when there is no ad helper.
    SendClickMsg(mAboutText);
    ADHelper* ads = ADHelper::Instance();
    if (!ads) return;
    ads->PlayRV(ORXRVPositionName::RV_Get_Skin, engine::BindAlive(this, [](SkinListItem& cell) {
        if (ADHelper* helper = ADHelper::Instance()) helper->ShowTip(std::string(SkinTable::UnlockedTipKey));
        // The skin must join the owned list before SetSkin2Cur, which ignores a skin that is not
        // in it.
        UserInfo::AddAcquiredSkinList(cell.mSkinID);
        cell.SetSkin2Cur();
    }));
}

void SkinListItem::SendClickMsg(const std::string& aboutText) {
    mShowInfo.skinID = mSkinID;
    mShowInfo.skinName = SkinTable::Name(mSkinID);
    mShowInfo.aboutText = aboutText;
    // The event carries its own copy of mShowInfo inside a std::any, so a receiver has to cast to
    // exactly SkinShowInfo.
    EventUtil::SendMessage(GameEventID::SelectSkin, std::any(mShowInfo));
}
