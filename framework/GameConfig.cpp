/*
 * Registers the asset type and exposes its text field by name.
 */
#include "framework/GameConfig.h"

ENGINE_REGISTER_TYPE(GameConfig) { t.Field("TestName", &GameConfig::TestName); }
