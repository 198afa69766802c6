#pragma once
// One cell of the level select: its number, a state look, a pulse on the current level, and a click that
// starts the level (or, for a locked one, shows a tip).
#include <string_view>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "screens/LevelState.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LevelListItem : public engine::Behaviour {
    ENGINE_TYPE(LevelListItem, engine::Behaviour)
public:
    static constexpr std::string_view NamePrefix = "Level_";
    static constexpr std::string_view NameSeparator = "_";
    static constexpr std::string_view LockedTipKey = "Tip_LevelLocked";

    std::vector<engine::Ref<engine::Sprite>> stateSprites;
    std::vector<engine::Ref<engine::GameObject>> stateObjs;
    engine::Ref<engine::Image> Img_State;
    engine::Ref<engine::Text> Text_Lv;

    void Awake() override;
    void SetData(int level, LevelState levelState, const LevelInfo& info);
    void OnClick();
    void Clear();
    void CurrentAnim(LevelState state);
    int LevelNum() const { return mLevelNum; }
    LevelState State() const { return mLevelState; }
    engine::Button* ButtonOf() const { return mButton.get(); }

private:
    engine::Ref<engine::Button> mButton;
    LevelInfo mLevelInfo;
    int mLevelNum = 0;
    LevelState mLevelState = LevelState::UnFinished;
};
