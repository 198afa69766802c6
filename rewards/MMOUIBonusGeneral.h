#pragma once
// The small diamond bonus after a level-bar spot, a perfect level or a tap on the bubble: a random
// bonus that shrinks as the player's diamonds near 100000, taken plainly or doubled by a rewarded video.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOBonusType.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Text;
}  // namespace engine

class MMOUIBonusGeneral : public MMOUIPop {
    ENGINE_TYPE(MMOUIBonusGeneral, MMOUIPop)
public:
    static constexpr std::string_view TitleLevelProgressKey = "MMO_BonusTitleLevelProgress";
    static constexpr std::string_view TitlePerfectPassKey = "MMO_BonusTitlePerfectPass";
    static constexpr std::string_view TitleBubbleKey = "MMO_BonusTitleBubble";
    static constexpr std::string_view BonusPrefixKey = "MMO_BonusPrefix";
    // Rewarded placements (names of the SDK's rewarded-video placements).
    static constexpr std::string_view LevelProgressPlacement = "RV_Outworld_Get_LevelClearBonus";
    static constexpr std::string_view PerfectPassPlacement = "RV_Outworld_Get_Combo";
    static constexpr std::string_view BubblePlacement = "RV_Outworld_Get_SpecialBonus";
    static constexpr std::string_view FallbackPlacement = "RV_Outworld_Get_LevelClearBonus";
    static constexpr int DiamondCap = 100000;

    void OnInit() override;
    void OnOpen() override;
    void SetType(MMOBonusType pType);

    int Bonus() const { return mBonus; }
    MMOBonusType Type() const { return mBonusType; }
    // The bonus for a diamond count (drawn through MMOUtils' random numbers).
    static int DrawBonus(int pDiamond);

private:
    void OnClickAd();
    void OnClickNo();
    void WatchResult(bool pOk);
    std::string GetRVPosStr() const;
    void SetButtons(bool pEnabled);

    engine::Ref<engine::Text> mTxtTitle;
    engine::Ref<engine::Text> mTxtBonus;
    engine::Ref<engine::Text> mTxtAdBonus;
    engine::Ref<engine::Button> mBtnAd;
    engine::Ref<engine::Button> mBtnNo;
    MMOBonusType mBonusType = MMOBonusType::LevelProgress;
    int mBonus = 55;
    // A video was asked for and its result is still to come.
    bool mIsWatching = false;
};
