#pragma once
// The module's door to its host: holds the agent handed to MMOModule::Init and forwards every agent
// operation to it unchanged. Before an agent is set each operation logs an error and answers a default
// (0, false, no text; a rewarded-video request is told it failed).
#include <functional>
#include <string>
#include <string_view>

#include "rewards/IMMOAgent.h"
#include "rewards/MMONormalSingleton.h"

class MMOAgentManager : public MMONormalSingleton<MMOAgentManager>, public IMMOAgent {
public:
    static constexpr std::string_view NoAgentText = "MMOAgentManager: no agent set; ignored: ";

    // The agent lives for the whole run (the game's agent is a plain singleton); nullptr clears it.
    void Init(IMMOAgent* pAgent) { mAgent = pAgent; }
    IMMOAgent* Agent() const { return mAgent; }

    int Diamond() override;
    void SetDiamond(int pValue) override;
    int Level() override;
    bool IsMMOUser() override;
    void MovieShow(bool pShow) override;
    void OverrideData() override;
    void GetBonus(engine::Vector3 pPos, int pCount) override;
    void ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) override;
    void ShowIV(const std::string& pPos) override;
    void LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) override;
    std::string GetConfig(const std::string& pKey) override;
    void Share(const std::string& pContent) override;

private:
    // The agent, or nullptr after logging that `operation` found none.
    IMMOAgent* Checked(std::string_view operation) const;

    IMMOAgent* mAgent = nullptr;
};
