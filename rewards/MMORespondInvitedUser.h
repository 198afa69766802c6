#pragma once
// One player brought in by the player's invitation code, with that player's level.
#include <string>

#include "rewards/MMORespondBase.h"

class MMORespondInvitedUser : public MMORespondBase {
public:
    std::string orvikID;
    int level = 0;

    const std::string& PlayerID() const { return orvikID; }
    int Level() const { return level; }

    bool Read(const nlohmann::json& json) override;
};
