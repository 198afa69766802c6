#pragma once
// Which remote function switch decides the user-source flag: Outcoin reads Function_wangz, Bingo reads
// Function_bing.
#include "engine/core/Enum.h"

ENGINE_ENUM(WangZhuangType, int, Outcoin = 0, Bingo = 1)
