#pragma once
// The HUD's progress bar over the reward module's levels, handed to the module by the game's HUD: a
// segment of `span` levels with a reward spot every `delta` levels, placed along a 900-unit track that
// starts at -480 in the spot container. InitBar shows it while the module is accessible and the player
// registered; PassLevel moves the fill on and tells whether the passed level is a spot.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/MMOLevelSpot.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class MMOLevelBar : public engine::Behaviour {
    ENGINE_TYPE(MMOLevelBar, engine::Behaviour)
public:
    static constexpr float TrackWidth = 900.0f;
    static constexpr float TrackStart = -480.0f;
    static constexpr float FillDuration = 0.3f;
    static constexpr std::string_view BadSpanText = "MMOLevelBar: span and delta must be positive; the bar is left as it was";

    void InitBar(int pCurrentLevel, int pLevelSpan, int pLevelDelta);
    // Calls back (when set) with whether `pPassedLevel` is a spot's level: after the fill tween, or at
    // once with false while the module is not accessible or the player not registered.
    void PassLevel(int pPassedLevel, const std::function<void(bool)>& pDelReachSpot);

    bool IsShown() const;
    bool IsInited() const { return mIsInited; }
    int StartLevel() const { return mStartLevel; }
    int EndLevel() const { return mEndLevel; }
    float Fill() const;
    const std::vector<engine::Ref<MMOLevelSpot>>& Spots() const { return mSpots; }

private:
    bool CanShow() const;
    void ShowCurrent();
    MMOLevelSpot* SpawnSpot();
    float FillOf(int pLevel) const;

    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Transform> mCtnSpot;
    engine::Ref<engine::GameObject> mTplSpot;
    std::vector<engine::Ref<MMOLevelSpot>> mSpots;
    int mCurrentLevel = 0;
    int mStartLevel = 0;
    int mEndLevel = 0;
    bool mIsInited = false;
};
