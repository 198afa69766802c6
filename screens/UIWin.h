#pragma once
// The combat mode's win screen: the level just won, the next element's unlock progress (a fixed step
// per win, a rewarded video adds 20), and after a short delay a next button that tells the reward
// economy the level's reward was taken, shows an interstitial and reloads the combat scene.
#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "framework/BaseUIForm.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class PairItemActive;
class SkillProgress;

class UIWin : public BaseUIForm {
    ENGINE_TYPE(UIWin, BaseUIForm)
public:
    static constexpr std::string_view GainPrefix = "+";
    static constexpr std::string_view NativePlacement = "Native_Win";
    static constexpr std::string_view LevelFormatKey = "LevelWord";
    static constexpr std::string_view LevelSeparator = " ";
    static constexpr std::string_view ElementKeyPrefix = "Element_";
    static constexpr float NextButtonDelay = 2.1f;
    static constexpr float PassDelay = 1.0f;
    static constexpr float AdProgress = 20;
    static constexpr std::string_view PassLevelOperation = "MMOPassLevel";

    int mRewardBase = 200;
    float mMultiple = 1;
    bool mIsAdReward = false;
    int mMagicIndex = 0;
    std::vector<float> mProgressSteps{0, 0, 50, 20, 10, 5};
    // The multiplier pointer of the line-mode win screen; nothing on this screen moves it.
    engine::Vector2 mRollArea{-200, 200};
    engine::Vector2 m3XArea{0, 40};
    engine::Vector2 m2XArea{40, 120};
    engine::Vector2 m1_5XArea{120, 201};
    float mRollSpeed = 50;
    bool mIsRolling = false;
    int mRollDir = 1;

    engine::Ref<PairItemActive> mMMOSwitch;
    engine::Ref<engine::Button> mBtnNextTimed, mBtnNext, mBtnAdCoin, mBtnAddProgress;
    engine::Ref<engine::Text> mTxtSmallReward, mTxtLevel, mTxtReward, mTxtElement;
    engine::Ref<SkillProgress> mSkillProgress;
    engine::Ref<engine::GameObject> mClickBlocker, mRoller;
    engine::Ref<engine::RectTransform> mPointer;

    void Binding() override;
    void ListenerRemove() override;
    void ListenerAdd() override;
    void SetData() override;

    void SetMMOState();
    void MMOPassLevel();
    void OnNextClick();
    void OnAdCoinClick();
    void OnAddSkillProgress();

private:
    void OnChageOutcoin(const std::any&);
    void AdvanceUnlockProgress();
    // Bumped whenever the screen closes, so a delayed step of an earlier opening does nothing.
    int mOpening = 0;
};
