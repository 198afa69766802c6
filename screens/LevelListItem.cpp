/*
 * Fills a level cell and reacts to its click. SetData stores the level, its state and a copy of
 * the level info, hooks up the button and sets the look. OnClick later works from those stored
 * values, so SetData has to come first. Clear takes the button's listeners off again.
 */
#include "screens/LevelListItem.h"

#include <string>

#include "data/UserInfo.h"
#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/GameController.h"
#include "framework/SoundName.h"
#include "sdk/ADHelper.h"

using namespace engine;

ENGINE_REGISTER_TYPE(LevelListItem) {
    t.Field("stateSprites", &LevelListItem::stateSprites);
    t.Field("stateObjs", &LevelListItem::stateObjs);
    t.Field("Img_State", &LevelListItem::Img_State);
    t.Field("Text_Lv", &LevelListItem::Text_Lv);
}

void LevelListItem::Awake() { mButton = GetComponent<Button>(); }

void LevelListItem::SetData(int level, LevelState levelState, const LevelInfo& info) {
    mLevelInfo = info;
    mLevelNum = level;
    mLevelState = levelState;
    // Looks the button up here too, in case SetData runs before Awake.
    if (!mButton) mButton = GetComponent<Button>();
    if (Button* b = mButton.get()) {
        b->onClick.AddListener(engine::BindAlive(this, &LevelListItem::OnClick), this);
    }
    // Level 12 in the current state is named "Level_12_Current".
    gameObject()->SetName(std::string(NamePrefix) + std::to_string(level) + std::string(NameSeparator) +
                          EnumName(levelState));
    if (Text* t = Text_Lv.get()) {
        t->SetText(std::to_string(level));
        t->gameObject()->SetActive(levelState != LevelState::UnFinished);
    }
    // The state's number is the index into both lists, so their order must follow LevelState:
    // finished, current, locked. A missing sprite leaves the image as it was; a missing object
    // leaves the whole list switched off.
    const auto index = static_cast<size_t>(levelState);
    if (Image* img = Img_State.get(); img && index < stateSprites.size() && stateSprites[index])
        img->SetSprite(stateSprites[index].get());
    for (size_t i = 0; i < stateObjs.size(); ++i)
        if (GameObject* go = stateObjs[i].get()) go->SetActive(i == index);
    CurrentAnim(levelState);
}

void LevelListItem::CurrentAnim(LevelState state) {
    // A cell filled again may still be pulsing, so the old tween is killed and the size reset
    // before a new pulse starts. The pulse shrinks to 0.9 in one second and grows back in the
    // next, without end.
    Tween::Kill(transform());
    transform()->SetLocalScale(Vector3::one());
    if (state == LevelState::Current) Tweens::Scale(transform(), 0.9f, 1.0f).SetLoops(-1, LoopType::Yoyo);
}

void LevelListItem::OnClick() {
    AudioManager::PlayAudioEffectUI(SoundName::BtnClickSound);
    if (mLevelState == LevelState::UnFinished) {
        if (ADHelper* ad = ADHelper::Instance()) ad->ShowTip(std::string(LockedTipKey));
        return;
    }
    // The choice is written into the cell's copy and stored under its level type before the scene
    // change is requested.
    mLevelInfo.CurSelectLv = mLevelNum;
    Log::Format(LogLevel::Info, "LevelListItem: level type ", EnumName(mLevelInfo.CurLevelType), ", selected ",
                mLevelInfo.CurSelectLv, ", highest ", mLevelInfo.MaxPlayerLv);
    UserInfo::SetLevelInfoByType(mLevelInfo.CurLevelType, mLevelInfo);
    if (GameController* controller = GameController::Instance()) controller->ChangeSceneState(SceneState::Game);
}

void LevelListItem::Clear() {
    if (Button* b = mButton.get()) b->onClick.RemoveAllListeners();
}
