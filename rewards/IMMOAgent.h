#pragma once
// What the reward module asks of its host game: the diamond balance, the level, whether the player is
// in the module's audience, the movie hand-over, the reload after a cloud restore, bonuses, ads,
// analytics, remote configuration and sharing. The game implements it (MMOManager) and hands it to
// MMOModule::Init; module code reaches it only through MMOAgentManager.
#include <functional>
#include <string>

#include "engine/core/Math.h"

class IMMOAgent {
public:
    virtual ~IMMOAgent() = default;

    virtual int Diamond() = 0;
    virtual void SetDiamond(int pValue) = 0;
    virtual int Level() = 0;
    virtual bool IsMMOUser() = 0;
    virtual void MovieShow(bool pShow) = 0;
    virtual void OverrideData() = 0;
    virtual void GetBonus(engine::Vector3 pPos, int pCount) = 0;
    // Placements and configuration keys travel as text; the host maps them to its own identifiers.
    virtual void ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) = 0;
    virtual void ShowIV(const std::string& pPos) = 0;
    virtual void LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) = 0;
    virtual std::string GetConfig(const std::string& pKey) = 0;
    virtual void Share(const std::string& pContent) = 0;
};
