/*
 * Registers the shared list base without any fields of its own.
 */
#include "rewards/IMMOListView.h"

ENGINE_REGISTER_TYPE(IMMOListView) {}
