#pragma once
// The state of a level cell: below the highest level reached, the highest level reached, or locked.
#include "engine/core/Enum.h"

ENGINE_ENUM(LevelState, int, Finished = 0, Current = 1, UnFinished = 2)
