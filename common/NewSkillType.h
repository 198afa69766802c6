#pragma once
// The element numbering of the blend path (picks, hand effects, partner table, blend numbers):
// SkillType + 1 for each of the six elements.
#include "engine/core/Enum.h"

ENGINE_ENUM(NewSkillType, int, Fire = 1, Lightning = 2, Rock = 3, Ice = 4, Water = 5, Wind = 6, Max = 7)
