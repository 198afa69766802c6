#pragma once
// The HUD's reward-module buttons, handed to the module by the game's HUD. Its own behaviour belongs to the module-on road.
#include "engine/core/Component.h"

class MMOBtns : public engine::Behaviour {
    ENGINE_TYPE(MMOBtns, engine::Behaviour)
};
