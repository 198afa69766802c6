#pragma once
// Draws a resource count (optionally in a short form such as "10.5K"), pops a floating change label on
// every change and flies currency icons from a screen point into the counter while the number counts up
// to exactly its final value.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class ResShower : public engine::Behaviour {
    ENGINE_TYPE(ResShower, engine::Behaviour)
public:
    static constexpr std::string_view GainPrefixKey = "MMO_GainPrefix";
    static constexpr std::string_view BillionWholeKey = "MMO_ShortBillionWhole";
    static constexpr std::string_view BillionFracKey = "MMO_ShortBillionFrac";
    static constexpr std::string_view MillionWholeKey = "MMO_ShortMillionWhole";
    static constexpr std::string_view MillionFracKey = "MMO_ShortMillionFrac";
    static constexpr std::string_view ThousandWholeKey = "MMO_ShortThousandWhole";
    static constexpr std::string_view ThousandFracKey = "MMO_ShortThousandFrac";
    // Width added to the value text's own width when the background follows the text.
    static constexpr float BgPadding = 124.0f;
    static constexpr float ChangeDrop = -100.0f;

    std::function<void()> DelResRefresh;

    void Init(engine::Camera* pMainCam, engine::Camera* pUICam);
    void RefreshRes(int pCount);
    void PopResChange(int pChangedNum);
    // Flies `pFlyCount` icons from `pWorldPos`, pops +`pCoinCount` and counts up to `pFinalCount`, one
    // step every `pFlyDelta` seconds after a second's wait.
    void FlyRes(engine::Vector3 pWorldPos, int pFlyCount, int pCoinCount, int pFinalCount, float pFlyDelta = 0.02f);
    void ShowNotEnoughCoin();

    int Count() const { return mCount; }
    engine::Text* ValueText() const;
    engine::Text* ChangeText() const;
    bool UseShort() const { return mUseShort; }
    void SetUseShort(bool pUseShort) { mUseShort = pUseShort; }
    void SetFixLength(bool pFixLength) { mFixLength = pFixLength; }

    static std::string NumForShort(int pNum);

private:
    void FlyOneCoin(engine::Vector3 pWorldPos, float pDelay);
    void AddCoins(int pAddCount);
    engine::Vector2 GetLocalPosInRect(engine::Vector3 pWorldPos) const;
    void PunchIcon(engine::RectTransform* pRect);

    engine::Ref<engine::GameObject> mTplCurrency;
    engine::Ref<engine::RectTransform> mRctBg;
    engine::Ref<engine::RectTransform> mRctCurrencyIcon;
    engine::Ref<engine::Text> mTxtCurrency;
    engine::Ref<engine::Text> mTxtCurrencyChange;
    engine::Color mAddColor{0, 1, 0, 1};
    engine::Color mReduceColor{1, 0, 0, 1};
    bool mFixLength = true;
    bool mUseShort = false;
    int mCount = 0;
    int mFinalCount = 0;
    engine::Vector2 mChangeOrigin;
    bool mHasOrigin = false;
    engine::Ref<engine::Camera> mMainCam;
    engine::Ref<engine::Camera> mUICam;
    engine::Sequence mMoveSeq;
    engine::Sequence mFadeSeq;
};
