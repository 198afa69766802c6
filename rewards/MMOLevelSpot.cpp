/*
 * Keeps one spot's level and compares passed levels with it, both for the mark and for the answer
 * that the bar collects.
 */
#include "rewards/MMOLevelSpot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "rewards/MMOLangText.h"

ENGINE_REGISTER_TYPE(MMOLevelSpot) {
    t.Field("mGobPassed", &MMOLevelSpot::mGobPassed);
    t.Field("mTxtLevel", &MMOLevelSpot::mTxtLevel);
}

void MMOLevelSpot::SetLevel(int pLevel) {
    mLevel = pLevel;
    if (mTxtLevel) mTxtLevel->SetText(MMOLangText::Get(LevelPrefixKey) + std::to_string(pLevel));
}

// For a spot at 10, passing 10 shows the mark and returns true; passing 12 shows it but returns
// false.
bool MMOLevelSpot::SetPassed(int pCurrentLevel) {
    if (mGobPassed) mGobPassed->SetActive(pCurrentLevel >= mLevel);
    return pCurrentLevel == mLevel;
}

bool MMOLevelSpot::IsPassedShown() const { return mGobPassed && mGobPassed->activeSelf(); }
engine::Text* MMOLevelSpot::Label() const { return mTxtLevel.get(); }
