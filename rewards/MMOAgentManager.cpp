#include "rewards/MMOAgentManager.h"

#include "rewards/MMODevelopmentService.h"

#include "engine/core/Log.h"

IMMOAgent* MMOAgentManager::Checked(std::string_view operation) const {
    if (!mAgent) engine::Log::Error(std::string(NoAgentText) + std::string(operation));
    return mAgent;
}

int MMOAgentManager::Diamond() {
    IMMOAgent* agent = Checked("Diamond");
    return agent ? agent->Diamond() : 0;
}

void MMOAgentManager::SetDiamond(int pValue) {
    if (IMMOAgent* agent = Checked("SetDiamond")) agent->SetDiamond(pValue);
}

int MMOAgentManager::Level() {
    IMMOAgent* agent = Checked("Level");
    return agent ? agent->Level() : 0;
}

bool MMOAgentManager::IsMMOUser() {
    // The development road to the reward service plays the module's whole road.
    if (MMODevelopmentService::IsEnabled()) return true;
    IMMOAgent* agent = Checked("IsMMOUser");
    return agent && agent->IsMMOUser();
}

void MMOAgentManager::MovieShow(bool pShow) {
    if (IMMOAgent* agent = Checked("MovieShow")) agent->MovieShow(pShow);
}

void MMOAgentManager::OverrideData() {
    if (IMMOAgent* agent = Checked("OverrideData")) agent->OverrideData();
}

void MMOAgentManager::GetBonus(engine::Vector3 pPos, int pCount) {
    if (IMMOAgent* agent = Checked("GetBonus")) agent->GetBonus(pPos, pCount);
}

void MMOAgentManager::ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) {
    if (IMMOAgent* agent = Checked("ShowRV")) {
        agent->ShowRV(pPos, std::move(pDelResult));
    } else if (pDelResult) {
        pDelResult(false);
    }
}

void MMOAgentManager::ShowIV(const std::string& pPos) {
    if (IMMOAgent* agent = Checked("ShowIV")) agent->ShowIV(pPos);
}

void MMOAgentManager::LogEvent(const std::string& pEvent, const std::string& pKey,
                               const std::string& pValue) {
    if (IMMOAgent* agent = Checked("LogEvent")) agent->LogEvent(pEvent, pKey, pValue);
}

std::string MMOAgentManager::GetConfig(const std::string& pKey) {
    IMMOAgent* agent = Checked("GetConfig");
    return agent ? agent->GetConfig(pKey) : std::string();
}

void MMOAgentManager::Share(const std::string& pContent) {
    if (IMMOAgent* agent = Checked("Share")) agent->Share(pContent);
}
