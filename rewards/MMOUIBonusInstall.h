#pragma once
// The large bonus on the levels that the remote bonus-level list names: its amount is a remote value,
// paid only after a rewarded video; declining shows an interstitial.
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Text;
}  // namespace engine

class MMOUIBonusInstall : public MMOUIPop {
    ENGINE_TYPE(MMOUIBonusInstall, MMOUIPop)
public:
    // "{0}" is the bonus.
    static constexpr std::string_view TitleFormatKey = "MMO_InstallTitle";
    static constexpr std::string_view BonusPrefixKey = "MMO_BonusPrefix";
    static constexpr std::string_view Placement = "RV_Outworld_Get_Install";
    static constexpr std::string_view IVPlacement = "IV_Outworld_Bonus";
    static constexpr std::string_view PaidValue = "Yes";
    static constexpr std::string_view DeclinedValue = "No";

    void OnInit() override;
    void OnOpen() override;
    int Bonus() const { return mBonus; }

private:
    void OnClickYes();
    void OnClickNo();
    void WatchResult(bool pOk);
    void SetButtons(bool pEnabled);

    engine::Ref<engine::Text> mTxtTitle;
    engine::Ref<engine::Text> mTxtBonus;
    engine::Ref<engine::Button> mBtnYes;
    engine::Ref<engine::Button> mBtnNo;
    int mBonus = 1000;
};
