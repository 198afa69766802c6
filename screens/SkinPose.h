#pragma once
// The three poses of a skin model; each names a pose child of the model.
#include "engine/core/Enum.h"

ENGINE_ENUM(SkinPose, int, idle = 0, victory = 1, die = 2)
