#pragma once
// The coin bar on the fixed layer: shows the player's coins, and on every gain flies coin icons (or,
// while the reward economy is reachable, second-currency icons) from the bar's fly start to the icon,
// lands the counter on the new value 1.5 s later and pops the difference as a coloured text.
#include <any>
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseUIForm.h"

class PairItemActive;

class UITopInfo : public BaseUIForm {
    ENGINE_TYPE(UITopInfo, BaseUIForm)
public:
    // Child names.
    static constexpr std::string_view CoinIconName = "Img_Coin";
    static constexpr std::string_view OutcoinIconName = "Img_Outcoin";
    static constexpr std::string_view CoinTextName = "Txt_Coin";
    static constexpr std::string_view AddCoinButtonName = "Btn_AddCoin";
    static constexpr std::string_view ChangeTextName = "Txt_CoinChange";
    static constexpr std::string_view FlyStartName = "Pos_FlyStart";
    // The two looks of the bar: shown while the reward economy is reachable, and while it is not.
    static constexpr std::string_view MMOOnName = "Obj_MMOOn";
    static constexpr std::string_view MMOOffName = "Obj_MMOOff";
    // Text before a gain (and before 0) in the popped difference.
    static constexpr std::string_view GainPrefix = "+";
    // Seconds from a coin change to the counter showing the new value.
    static constexpr float CoinValueDelay = 1.5f;
    static constexpr std::string_view MissingChildText = "UITopInfo: no child named ";

    UITopInfo();

    engine::Color mAddColor = engine::Color(0, 1, 0, 1);
    engine::Color mReduceColor = engine::Color(1, 0, 0, 1);
    engine::Vector2 mPopOrigin;
    int mShownCoin = 0;

    void Binding() override;
    void ListenerRemove() override;
    void ListenerAdd() override;
    void SetData() override;

    void SetMMOState();
    void ShowCoinGetAnim(int count, std::function<void()> callback = {});
    void ShowOutcoinGetAnim(int count, std::function<void()> callback = {});
    void ShowCoinValueAnim(float showTime);
    void PopCoinChange(int pChangedNum);

    engine::Text* CoinText() const { return mTxtCoin.get(); }
    engine::Text* ChangeText() const { return mTxtChange.get(); }

private:
    void OnCoinChange(const std::any& arg);
    void OnAddKeyClick() {}
    void OnChageOutcoin(const std::any& arg);

    engine::Ref<engine::Transform> mCoinIcon;
    engine::Ref<engine::Transform> mOutcoinIcon;
    engine::Ref<engine::Text> mTxtCoin;
    engine::Ref<engine::Button> mBtnAddCoin;
    engine::Ref<engine::Text> mTxtChange;
    engine::Ref<engine::Transform> mFlyStart;
    engine::Ref<PairItemActive> mMMOPair;  // the module's on and off pieces
    engine::Sequence mMoveSequence;
    engine::Sequence mFadeSequence;
};
