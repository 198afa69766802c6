#pragma once
// Kinds of the module's general bonus pop-up: after a level's progress, after a perfect pass, from the
// bubble.
#include "engine/core/Enum.h"

ENGINE_ENUM(MMOBonusType, int, LevelProgress = 0, PerfectPass = 1, Bubble = 2)
