#pragma once
// Logs in (and on the service's side, creates the identity on first use).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMORequestBase.h"

class MMORequestLogin : public MMORequestBase {
public:
    static constexpr std::string_view API = "login";

    MMORequestLogin() {}

    std::string_view APIName() const override { return API; }
};
