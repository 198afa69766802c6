/*
 * Gathers the parameter names as compile-time constants whose texts equal their identifiers, for
 * use beside the event names of MMOEventID.
 */
#pragma once
// Parameter names of the reward module's analytics reports.
#include <string_view>

class MMOEventKey {
public:
    // Written without an underscore, unlike the event name Outcoin_Action, so the two are not
    // interchangeable.
    static constexpr std::string_view OutcoinAction = "OutcoinAction";
    static constexpr std::string_view Redeem = "Redeem";
    static constexpr std::string_view Usertype = "Usertype";
    static constexpr std::string_view Gender = "Gender";
    static constexpr std::string_view Invite = "Invite";
    static constexpr std::string_view Accept_Num = "Accept_Num";
    static constexpr std::string_view Success_Num = "Success_Num";
    static constexpr std::string_view Result = "Result";
    static constexpr std::string_view Install_rv = "Install_rv";
    static constexpr std::string_view skinClaim = "skinClaim";
    static constexpr std::string_view AD = "AD";
};
