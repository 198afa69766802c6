/*
 * Registers the type without fields or operations; loading happens in LoadRes.
 */
#include "rewards/MMOResourceManager.h"

ENGINE_REGISTER_TYPE(MMOResourceManager) {}
