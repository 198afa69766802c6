#include "rewards/MMOLevelBar.h"

#include "engine/core/GameObject.h"
#include "rewards/MMOModule.h"

ENGINE_REGISTER_TYPE(MMOLevelBar) {}

void MMOLevelBar::InitBar(int pLevel, int pSegment, int pSpot) {
    mLevel = pLevel;
    mSegment = pSegment > 0 ? pSegment : 20;
    mSpot = pSpot > 0 ? pSpot : 5;
    mIsShown = MMOModule::Instance()->IsAccessible();
    for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetActive(mIsShown);
}

void MMOLevelBar::PassLevel(int pLevel, const std::function<void(bool)>& pDelReached) {
    mLevel = pLevel;
    if (pDelReached) pDelReached(pLevel > 0 && pLevel % mSpot == 0);
}
