#pragma once
// How the player stands with a skin: owned, takeable by watching a rewarded video, or locked until a
// level is reached.
#include "engine/core/Enum.h"

ENGINE_ENUM(SkinState, int, Acquired = 0, Unlock = 1, Lock = 2)
