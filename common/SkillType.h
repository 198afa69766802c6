#pragma once
// The element numbering of the element buttons and of the saved per-element unlock progress: the six
// elements, their ultra forms (element + 10) and Max for "no element". The value names travel as
// analytics values.
#include "engine/core/Enum.h"

ENGINE_ENUM(SkillType, int, Fire = 0, Lightning = 1, Rock = 2, Ice = 3, Water = 4, Wind = 5, Fireultra = 10,
            Lightningultra = 11, Rockultra = 12, Iceultra = 13, Waterultra = 14, Windultra = 15, Max = 99)
