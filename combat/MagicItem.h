#pragma once
// One element button of the combat HUD: icon, level lock (with a rewarded try-use), the cannot-choose
// overlay, and a click that reports the element.
#include <vector>

#include "common/SkillType.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MagicItem : public engine::Behaviour {
    ENGINE_TYPE(MagicItem, engine::Behaviour)
public:
    static constexpr std::string_view LockTextFormat = "Lv.{0}";

    engine::Action<SkillType> DelSkillClick;
    SkillType skillType = SkillType::Fire;
    engine::Ref<engine::Image> Img_MagicIcon;
    engine::Ref<engine::GameObject> CannotChooseState;
    engine::Ref<engine::Text> text_Lock;
    engine::Ref<engine::Button> Btn_LockTryUse;

    void Init(SkillType type);
    // The HUD passes element numbers (SkillType values).
    void Init(int element) { Init(static_cast<SkillType>(element)); }
    void SetMagicIcon(SkillType type);
    void TempMagicLvLock();
    void CannotChooseStateActive(bool isActive);
    void SkillClick();
    void ADTryUse();
    // Whether the lock is shown (a locked element can't be picked).
    bool IsLocked() const;
    // Neither locked nor covered by the cannot-choose overlay: a click on it picks the element.
    bool IsChoosable() const;
    // The combat level above which each element opens (0 for the always-open ones) and its label number.
    static int UnlockAbove(SkillType type);

    void Awake() override;

private:
    void ReadSprites();
    std::vector<engine::Ref<engine::Sprite>> iconSprites;
    bool mSpritesRead = false;
    bool mTriedThisLevel = false;
};
