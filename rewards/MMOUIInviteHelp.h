#pragma once
// The invitation rules: a pop-up with nothing but its text and close button.
#include "rewards/MMOUIPop.h"

class MMOUIInviteHelp : public MMOUIPop {
    ENGINE_TYPE(MMOUIInviteHelp, MMOUIPop)
};
