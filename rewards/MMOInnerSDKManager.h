#pragma once
// The module's typed reads of remote configuration and its analytics reports, both through the agent.
// Every read asks the agent anew; every report sends exactly one agent LogEvent(event, key, value).
#include <string>
#include <string_view>

#include "rewards/MMOBonusType.h"
#include "rewards/MMOEventID.h"
#include "rewards/MMONormalSingleton.h"

class MMOInnerSDKManager : public MMONormalSingleton<MMOInnerSDKManager> {
public:
    // The module's own event prefix: key and value of LogEvent(pEvent), and the start of the module-user
    // event name.
    static constexpr std::string_view ModulePrefixText = MMOEventID::Outcoin_;
    static constexpr std::string_view RVButtonKey = "RvPos";
    static constexpr std::string_view GeneralBonusKey = "BonusAction";
    static constexpr std::string_view GeneralBonusShownSuffix = "_Show";
    static constexpr std::string_view GeneralBonusRewardedSuffix = "_RV";

    std::string GetConfigString(const std::string& pKey);
    // The agent's text as a decimal integer (C locale; surrounding white space and a sign allowed); 0 when
    // it does not parse.
    int GetConfigInt(const std::string& pKey);
    // True exactly when the value reads as the integer 1.
    bool GetConfigBool(const std::string& pKey);

    void LogOutcoinAction(const std::string& pValue);
    void LogUserType(const std::string& pValue);
    void LogUserGender(const std::string& pValue);
    void LogInviteAction(const std::string& pValue);
    void LogInviteNum(const std::string& pKey, int pValue);
    void LogResultPage(const std::string& pValue);
    void LogInstallRV(const std::string& pValue);
    void LogClaimSkin(const std::string& pValue);
    void LogRVBtnShow(const std::string& pValue);
    // The bonus kind's event, with the shown suffix when the pop-up is shown (true) or the rewarded
    // suffix when its video paid out (false); kinds without an event send the blank text.
    void LogGeneralBonusRV(MMOBonusType pType, bool pShowOrClick);
    void LogEvent(const std::string& pEvent);

    // The text as a decimal integer, or 0; shared with other readers of remote numbers.
    static int ParseInt(std::string_view text);

private:
    static void Send(std::string_view pEvent, std::string_view pKey, std::string_view pValue);
};
