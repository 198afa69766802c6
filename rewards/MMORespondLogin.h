#pragma once
// The login answer: the player's identity on the service, invitation codes, and the last saved copy of
// the save file with its data version.
#include <cstdint>
#include <string>

#include "rewards/MMORespondBase.h"

class MMORespondLogin : public MMORespondBase {
public:
    std::string index_id;
    std::string user_id;
    std::string invite_code;
    std::string who_invite;
    std::string data;
    int level = 0;
    std::string outworld_id;
    std::string orvik_id;
    int64_t version = 0;

    const std::string& PlayerID() const { return orvik_id; }
    const std::string& MyInviteCode() const { return invite_code; }
    const std::string& Data() const { return data; }
    int64_t DataVersion() const { return version; }

    bool Read(const nlohmann::json& json) override;
};
