#pragma once
// The combat HUD: the main layout (start, settings, level label) and the game layout (back home and the
// two pick slots). In play the player picks two of six element buttons; half a second after the second
// pick the player releases their blend. Presses on the form become the drag events that aim the player;
// the form flashes red when the player is hurt, and on a first run it shows the tutorial overlay.
#include <any>
#include <string_view>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "common/SkillType.h"
#include "framework/BaseUIForm.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MagicItem;
class MagicSelelct;
class GuideController;

ENGINE_ENUM(GameStateType, int, Main = 0, Game = 1)

class UIMain : public BaseUIForm, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    ENGINE_TYPE(UIMain, BaseUIForm)
public:
    static constexpr int NoSkill = 99;
    static constexpr engine::Color EmptySlotColor{0.82f, 0.82f, 0.85f, 1.0f};
    static constexpr float ReleaseDelay = 0.5f;
    static constexpr std::string_view LevelWordKey = "LevelWord";
    static constexpr std::string_view LevelSeparator = " ";
    static constexpr std::string_view TipKeyOfO = "Tip_ComingSoon";

    std::vector<engine::Ref<MagicItem>> magicItems;
    engine::Ref<MagicSelelct> MagicSelelct_Left, MagicSelelct_Right;

    bool mIsGameState = false;
    bool mIsPressed = false;
    int mLeftSkill = NoSkill;
    int mRightSkill = NoSkill;

    engine::Ref<engine::GameObject> mClickBlocker, mSelectBlocker, mLevelPanel;
    engine::Ref<engine::Button> mBtnStart, mBtnSetting, mBtnBackHome;
    engine::Ref<engine::Text> mTxtLevel;
    engine::Ref<GuideController> mGuide;

    void Binding() override;
    void ListenerRemove() override;
    void ListenerAdd() override;
    void SetData() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void ChangeMainState() { ChangeUIState(GameStateType::Main); }
    void ChangeGameState() { ChangeUIState(GameStateType::Game); }
    void ChangeUIState(GameStateType state);
    void CheckItemCannotChooseState(int first);
    void OnMagicSelect(int type);
    void ReleaseSkill();
    void OnSkillReleaseOver();
    void OnStartGameClick();
    void OnSettingClick();
    void OnBackHomeClick();

private:
    void OnPlayerStartMove(const std::any&);
    void OnPlayerEndMove(const std::any&);
    void OnPlayerGetHurt(const std::any&);
    void OnIsReleaseSkill(const std::any&);
    void OnSkillClick(SkillType type) { OnMagicSelect(static_cast<int>(type)); }
    void SetAllCannotChoose(bool covered);
    static void TintSlot(MagicSelelct* slot, MagicItem* item);
    engine::Ref<engine::Image> mFlash;
    // True from the second pick until the cast's end: picks made meanwhile are ignored.
    bool mReleasePending = false;
};
