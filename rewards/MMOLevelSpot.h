#pragma once
// One reward spot of the HUD's level bar: its level, its label and the mark shown once it is passed.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MMOLevelSpot : public engine::Behaviour {
    ENGINE_TYPE(MMOLevelSpot, engine::Behaviour)
public:
    static constexpr std::string_view LevelPrefixKey = "MMO_SpotLevelPrefix";

    void SetLevel(int pLevel);
    // Shows the passed mark when `pCurrentLevel` reached the spot; true when it is the spot's level.
    bool SetPassed(int pCurrentLevel);
    int Level() const { return mLevel; }
    bool IsPassedShown() const;
    engine::Text* Label() const;

private:
    engine::Ref<engine::GameObject> mGobPassed;
    engine::Ref<engine::Text> mTxtLevel;
    int mLevel = 0;
};
