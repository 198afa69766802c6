#pragma once
// The invitation progress answer: every player the invitation code brought in.
#include <vector>

#include "rewards/MMORespondBase.h"
#include "rewards/MMORespondInvitedUser.h"

class MMORespondInviteProgress : public MMORespondBase {
public:
    std::vector<MMORespondInvitedUser> allUser;

    const std::vector<MMORespondInvitedUser>& UserList() const { return allUser; }

    bool Read(const nlohmann::json& json) override;
};
