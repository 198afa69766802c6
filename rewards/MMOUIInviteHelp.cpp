/*
 * Registers the form's type, with no fields of its own.
 */
#include "rewards/MMOUIInviteHelp.h"

ENGINE_REGISTER_TYPE(MMOUIInviteHelp) {}
