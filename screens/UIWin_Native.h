#pragma once
// The line-drawing mode's win screen: the level's coin reward, a native ad, and from the third won level
// on a pointer that sweeps over multiplier zones with a rewarded bonus button. Going on grants the coins,
// shows an interstitial and lets the level driver load the next level.
#include <any>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/BaseUIForm.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class UIWin_Native : public BaseUIForm {
    ENGINE_TYPE(UIWin_Native, BaseUIForm)
public:
    static constexpr std::string_view GainPrefix = "+";
    static constexpr std::string_view NativePlacement = "Native_Win";

    engine::Vector2 mRollArea{-200, 200};
    engine::Vector2 m3XArea{0, 40};
    engine::Vector2 m2XArea{40, 120};
    engine::Vector2 m1_5XArea{120, 201};
    float mRollSpeed = 50;
    int mRewardBase = 200;
    float mMultiple = 1;
    bool mIsRolling = false;
    int mRollDir = 1;
    // Native ads requested by this screen's delayed step (what the SDK was asked to show).
    int nativeRequests = 0;

    engine::Ref<engine::Button> mBtnCoin, mBtnNextTimed, mBtnNext, mBtnAdCoin;
    engine::Ref<engine::Text> mTxtSmallReward, mTxtReward;
    engine::Ref<engine::GameObject> mSkinProgress, mOtherProgress, mRoller;
    engine::Ref<engine::RectTransform> mNativeArea, mPointer;

    void Binding() override;
    void ListenerAdd() override;
    void ListenerRemove() override;
    void SetData() override;
    void Update() override;

    void ShowNative();
    void SetMultiple();
    static bool IsInArea(float value, engine::Vector2 area) { return value >= area.x && value < area.y; }
    void OnNextClick();
    void OnAdCoinClick();
    void OnADKeyClick();

private:
    void ShowReward(int coins);
    // Bumped whenever the screen closes, so a delayed step of an earlier opening does nothing.
    int mOpening = 0;
};
