#pragma once
// The HUD's reward-module level bar, handed to the module by the game's HUD. Its own behaviour belongs to the module-on road.
#include "engine/core/Component.h"

class MMOLevelBar : public engine::Behaviour {
    ENGINE_TYPE(MMOLevelBar, engine::Behaviour)
};
