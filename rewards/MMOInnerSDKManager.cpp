/*
 * Turns named report calls into agent events and the agent's configuration text into integers and
 * flags. The Log methods choose an event and a key and share Send as their one way out. Reads
 * chain from flag to integer to text, so a value that does not parse becomes 0 and then false.
 */
#include "rewards/MMOInnerSDKManager.h"

#include "common/TextFormat.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOEventID.h"
#include "rewards/MMOEventKey.h"

// The views are copied into strings before the call, so a caller may pass constants or a local
// such as `value` in LogGeneralBonusRV.
void MMOInnerSDKManager::Send(std::string_view pEvent, std::string_view pKey, std::string_view pValue) {
    MMOAgentManager::Instance()->LogEvent(std::string(pEvent), std::string(pKey), std::string(pValue));
}

int MMOInnerSDKManager::ParseInt(std::string_view text) { return text::ParseInt(text).value_or(0); }

std::string MMOInnerSDKManager::GetConfigString(const std::string& pKey) {
    return MMOAgentManager::Instance()->GetConfig(pKey);
}

int MMOInnerSDKManager::GetConfigInt(const std::string& pKey) { return ParseInt(GetConfigString(pKey)); }

// Goes through the integer, so "1" is true while "2", "true" and an empty text are false.
bool MMOInnerSDKManager::GetConfigBool(const std::string& pKey) { return GetConfigInt(pKey) == 1; }

void MMOInnerSDKManager::LogOutcoinAction(const std::string& pValue) {
    Send(MMOEventID::Outcoin_Action, MMOEventKey::OutcoinAction, pValue);
}
void MMOInnerSDKManager::LogUserType(const std::string& pValue) {
    Send(MMOEventID::User_type, MMOEventKey::Usertype, pValue);
}
void MMOInnerSDKManager::LogUserGender(const std::string& pValue) {
    Send(MMOEventID::User_Gender, MMOEventKey::Gender, pValue);
}
void MMOInnerSDKManager::LogInviteAction(const std::string& pValue) {
    Send(MMOEventID::Invite_Action, MMOEventKey::Invite, pValue);
}
// The one report here whose key comes from the caller; the count travels as decimal text, 3 as
// "3".
void MMOInnerSDKManager::LogInviteNum(const std::string& pKey, int pValue) {
    Send(MMOEventID::Invite_num, pKey, std::to_string(pValue));
}
void MMOInnerSDKManager::LogResultPage(const std::string& pValue) {
    Send(MMOEventID::Result_Page, MMOEventKey::Result, pValue);
}
void MMOInnerSDKManager::LogInstallRV(const std::string& pValue) {
    Send(MMOEventID::Install_rv, MMOEventKey::Install_rv, pValue);
}
void MMOInnerSDKManager::LogClaimSkin(const std::string& pValue) {
    Send(MMOEventID::Claim_skin, MMOEventKey::skinClaim, pValue);
}
void MMOInnerSDKManager::LogRVBtnShow(const std::string& pValue) {
    Send(MMOEventID::Rv_Button_Show, RVButtonKey, pValue);
}

void MMOInnerSDKManager::LogGeneralBonusRV(MMOBonusType pType, bool pShowOrClick) {
    std::string_view event;
    switch (pType) {
        case MMOBonusType::LevelProgress:
            event = MMOEventID::LevelClear_Bonus;
            break;
        case MMOBonusType::PerfectPass:
            event = MMOEventID::Stage_Combo;
            break;
        case MMOBonusType::Bubble:
            event = MMOEventID::Special_Bonus;
            break;
    }
    // The value repeats the event name before the suffix: a shown LevelProgress bonus sends
    // LevelClear_Bonus followed by "_Show", a rewarded one the same name followed by "_RV".
    std::string value(event);
    value += pShowOrClick ? GeneralBonusShownSuffix : GeneralBonusRewardedSuffix;
    Send(event, GeneralBonusKey, value);
}

void MMOInnerSDKManager::LogEvent(const std::string& pEvent) {
    Send(pEvent, ModulePrefixText, ModulePrefixText);
}
