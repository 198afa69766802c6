#pragma once
// The four states of an enemy's machine.
#include "engine/core/Enum.h"

ENGINE_ENUM(EnemyStateID, int, IDLE = 0, MOVE = 1, ATTACK = 2, DIE = 3)
