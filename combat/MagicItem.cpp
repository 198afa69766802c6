/*
 * Runs one element card: Init gives it an element, picks its icon and works out the lock, and a
 * click is passed on through DelSkillClick if the card is choosable. The lock has no flag of its
 * own: the active state of the label's parent object is what IsLocked reads. Saved progress, the
 * selected level or a rewarded try-use can each take the lock away.
 */
#include "combat/MagicItem.h"

#include "combat/MagicIconSprites.h"
#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/AudioManager.h"
#include "framework/Utilities.h"
#include "sdk/ADHelper.h"
#include "sdk/SDKUtilityTool.h"

ENGINE_REGISTER_TYPE(MagicItem) {
    t.Field("skillType", &MagicItem::skillType);
    t.Field("Img_MagicIcon", &MagicItem::Img_MagicIcon);
    t.Field("CannotChooseState", &MagicItem::CannotChooseState);
    t.Field("text_Lock", &MagicItem::text_Lock);
    t.Field("Btn_LockTryUse", &MagicItem::Btn_LockTryUse);
    t.Operation("SkillClick", &MagicItem::SkillClick);
    t.Operation("ADTryUse", &MagicItem::ADTryUse);
}

void MagicItem::Awake() {
    if (engine::Button* b = GetComponent<engine::Button>()) b->onClick.AddListener(this, &MagicItem::SkillClick);
    if (engine::Button* b = Btn_LockTryUse.get()) b->onClick.AddListener(this, &MagicItem::ADTryUse);
}

// The level must be greater than the number returned: Rock gives 2, so it opens at level 3, and
// its label reads Lv.3.
int MagicItem::UnlockAbove(SkillType type) {
    switch (type) {
        case SkillType::Rock: return 2;
        case SkillType::Ice: return 7;
        case SkillType::Water: return 17;
        case SkillType::Wind: return 37;
        default: return 0;
    }
}

void MagicItem::ReadSprites() {
    if (mSpritesRead) return;
    // Read appends to the list, so a second pass would double it; the flag limits it to one.
    mSpritesRead = true;
    MagicIconSprites::Read(Img_MagicIcon.get(), iconSprites);
}

// The element and the cleared try-use flag must be in place before TempMagicLvLock, which reads
// both.
void MagicItem::Init(SkillType type) {
    skillType = type;
    // The HUD is filled again for every level it shows: a try-use earned before is spent.
    mTriedThisLevel = false;
    if (engine::Button* b = Btn_LockTryUse.get()) b->gameObject()->SetActive(true);
    SetMagicIcon(type);
    TempMagicLvLock();
    CannotChooseStateActive(false);
}

void MagicItem::SetMagicIcon(SkillType type) {
    ReadSprites();
    engine::Image* icon = Img_MagicIcon.get();
    if (!icon) return;
    const int i = static_cast<int>(type);
    // A type with no sprite clears the icon instead of keeping the last element's picture.
    icon->SetSprite(i >= 0 && i < static_cast<int>(iconSprites.size()) ? iconSprites[static_cast<size_t>(i)].get() : nullptr);
}

// Saved progress of 100 or more hides the lock and ends the check early; otherwise the selected
// level decides.
void MagicItem::TempMagicLvLock() {
    engine::Text* label = text_Lock.get();
    engine::Transform* lockParent = label ? label->transform()->parent() : nullptr;
    auto showLock = [&](bool shown) {
        if (lockParent) lockParent->gameObject()->SetActive(shown);
    };
    float pro = 0;
    if (UserInfo::GetAcquiredMagic(static_cast<int>(skillType), pro) && pro >= 100) {
        showLock(false);
        return;
    }
    const int above = UnlockAbove(skillType);
    const int level = UserInfo::GetLevelInfoByType(UserInfo::CurLevelType()).CurSelectLv;
    const bool open = level > above;
    if (label) label->SetText(Utilities::FormatText(LockTextFormat, std::to_string(above == 0 ? 0 : above + 1)));
    // A try-use earned for this level keeps the element choosable until the next level's Init.
    showLock(!open && !mTriedThisLevel);
    // Saves the element as fully acquired, so that a later check finds it open by its progress,
    // even with a lower level selected.
    if (open) UserInfo::SetAcquiredMagic(static_cast<int>(skillType), 100);
    else SDKUtilityTool::RewardAdBtnLogEvent(ORXRVPositionName::Get_Magic);
}

// Uses the lock's own switch, so a hidden HUD doesn't make a locked card look open. Without a
// label or its parent the card counts as unlocked.
bool MagicItem::IsLocked() const {
    engine::Text* label = text_Lock.get();
    engine::Transform* lockParent = label ? label->transform()->parent() : nullptr;
    return lockParent && lockParent->gameObject()->activeSelf();
}

void MagicItem::CannotChooseStateActive(bool isActive) {
    if (engine::GameObject* go = CannotChooseState.get()) go->SetActive(isActive);
}

bool MagicItem::IsChoosable() const {
    if (IsLocked()) return false;
    const engine::GameObject* cover = CannotChooseState.get();
    // Unlike the lock, the cover counts only while it is really shown: under an inactive parent it
    // blocks nothing.
    return !(cover && cover->activeInHierarchy());
}

void MagicItem::SkillClick() {
    // The cover and the lock are children of the button and pass their clicks up to it: a card that
    // can't be chosen picks nothing.
    if (!IsChoosable()) return;
    AudioManager::PlayBtnClickAudio();
    DelSkillClick.Invoke(skillType);
}

void MagicItem::ADTryUse() {
    AudioManager::PlayBtnClickAudio();
    ADHelper* ad = ADHelper::Instance();
    if (!ad) return;
    // The reward may arrive after the card is destroyed; BindAlive keeps the callback from
    // touching it then.
    ad->PlayRV(ORXRVPositionName::Get_Magic, engine::BindAlive(this, [](MagicItem& m) {
        if (engine::Button* b = m.Btn_LockTryUse.get()) b->gameObject()->SetActive(false);
        // The reward opens the element for the level in play: the lock goes, the progress is not saved.
        m.mTriedThisLevel = true;
        if (engine::Text* label = m.text_Lock.get())
            if (engine::Transform* p = label->transform()->parent()) p->gameObject()->SetActive(false);
    }));
}
