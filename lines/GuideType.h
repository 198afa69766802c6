#pragma once
// Shape of a tutorial step's hole.
#include "engine/core/Enum.h"

ENGINE_ENUM(GuideType, int, Rect = 0, Circle = 1)
