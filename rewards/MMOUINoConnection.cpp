/*
 * Registers the form without fields; its behaviour is that of MMOUIBase.
 */
#include "rewards/MMOUINoConnection.h"

ENGINE_REGISTER_TYPE(MMOUINoConnection) {}
