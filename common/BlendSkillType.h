#pragma once
// The nine blends of two elements: the larger element number of the blend path (Fire 1 .. Wind 6) plus
// ten times the smaller. The value names travel as analytics values.
#include "engine/core/Enum.h"

ENGINE_ENUM(BlendSkillType, int, Fire_Lightning = 12, Fire_Rock = 13, Fire_Wind = 16, Lightning_Ice = 24,
            Lightning_Wind = 26, Rock_Ice = 34, Rock_Water = 35, Ice_Water = 45, Water_Wind = 56)
