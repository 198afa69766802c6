#pragma once
// Parameter values of the reward module's analytics reports. The rewarded and interstitial placement
// values are also the placement names the module hands to the agent's ShowRV and ShowIV.
#include <string_view>

class MMOEventValue {
public:
    // Module entry and actions.
    static constexpr std::string_view Outcoin_Enter = "Outcoin_Enter";
    static constexpr std::string_view Daily_Bonus = "Daily_Bonus";
    static constexpr std::string_view Name_Submit = "Name_Submit";
    static constexpr std::string_view Outcoin_Show = "Outcoin_Show";
    static constexpr std::string_view Skin_Show = "Skin_Show";
    static constexpr std::string_view Skin_Click = "Skin_Click";
    // User type.
    static constexpr std::string_view Organic = "Organic";
    static constexpr std::string_view With_Submit = "With_Submit";
    static constexpr std::string_view No_Submit = "No_Submit";
    // Gender.
    static constexpr std::string_view Male = "Male";
    static constexpr std::string_view Female = "Female";
    // Invitation.
    static constexpr std::string_view Code_Copy = "Code_Copy";
    static constexpr std::string_view Code_Share = "Code_Share";
    static constexpr std::string_view Code_Enter = "Code_Enter";
    // Result page.
    static constexpr std::string_view Normal_Get = "Normal_Get";
    static constexpr std::string_view Get_More = "Get_More";
    // Yes / no.
    static constexpr std::string_view Yes = "Yes";
    static constexpr std::string_view No = "No";
    // Skin claim.
    static constexpr std::string_view Normal_Claim = "Normal_Claim";
    static constexpr std::string_view Double_Claim = "Double_Claim";
    // Rewarded placements.
    static constexpr std::string_view RV_Outworld_GetSkin = "RV_Outworld_GetSkin";
    static constexpr std::string_view RV_Outworld_DoubleSkin = "RV_Outworld_DoubleSkin";
    static constexpr std::string_view RV_Outworld_GetTask = "RV_Outworld_GetTask";
    static constexpr std::string_view RV_Outworld_Get_Install = "RV_Outworld_Get_Install";
    static constexpr std::string_view RV_Outworld_Get_LevelClearBonus = "RV_Outworld_Get_LevelClearBonus";
    static constexpr std::string_view RV_Outworld_Get_SpecialBonus = "RV_Outworld_Get_SpecialBonus";
    static constexpr std::string_view RV_Outworld_Get_Combo = "RV_Outworld_Get_Combo";
    // Interstitial placement.
    static constexpr std::string_view IV_Outworld_Bonus = "IV_Outworld_Bonus";
};
