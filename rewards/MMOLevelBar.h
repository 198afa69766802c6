#pragma once
// The HUD's reward-module level bar, handed to the module by the game's HUD: segments of levels with a
// spot every few levels. InitBar shows it while the module is accessible and hides it otherwise; PassLevel
// tells whether the passed level is one of the spots. Its drawing and animation belong to the HUD pieces.
#include <functional>

#include "engine/core/Component.h"

class MMOLevelBar : public engine::Behaviour {
    ENGINE_TYPE(MMOLevelBar, engine::Behaviour)
public:
    void InitBar(int pLevel, int pSegment, int pSpot);
    // Calls back with whether `pLevel` is a spot of the bar.
    void PassLevel(int pLevel, const std::function<void(bool)>& pDelReached);
    bool IsShown() const { return mIsShown; }

private:
    int mLevel = 0;
    int mSegment = 20;
    int mSpot = 5;
    bool mIsShown = false;
};
