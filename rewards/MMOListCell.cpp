/*
 * Registers the cell base type with no scene fields of its own.
 */
#include "rewards/MMOListCell.h"

ENGINE_REGISTER_TYPE(MMOListCell) {}
