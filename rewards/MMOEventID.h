/*
 * Gathers the event names as compile-time constants, with no state or behaviour. Each text equals
 * its identifier, and a changed text would reach the reports as a different event. The views point
 * at string literals, so they stay valid for the whole run.
 */
#pragma once
// Event names of the reward module's analytics reports.
#include <string_view>

class MMOEventID {
public:
    static constexpr std::string_view Outcoin_ = "Outcoin_";
    static constexpr std::string_view Outworld_Submit = "Outworld_Submit";
    static constexpr std::string_view Outworld_Later = "Outworld_Later";
    static constexpr std::string_view Outcoin_Action = "Outcoin_Action";
    static constexpr std::string_view User_type = "User_type";
    static constexpr std::string_view User_Gender = "User_Gender";
    static constexpr std::string_view Invite_Action = "Invite_Action";
    static constexpr std::string_view Invite_num = "Invite_num";
    static constexpr std::string_view Result_Page = "Result_Page";
    // MMOEventKey has a constant of the same name and text; the class name tells event from
    // parameter.
    static constexpr std::string_view Install_rv = "Install_rv";
    static constexpr std::string_view Claim_skin = "Claim_skin";
    static constexpr std::string_view LevelClear_Bonus = "LevelClear_Bonus";
    static constexpr std::string_view Stage_Combo = "Stage_Combo";
    static constexpr std::string_view Special_Bonus = "Special_Bonus";
    static constexpr std::string_view Rv_Button_Show = "Rv_Button_Show";
};
