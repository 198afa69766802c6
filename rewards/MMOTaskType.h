#pragma once
// Kinds of the module's tasks; the names are written into finish-list entries and the task table.
#include "engine/core/Enum.h"

ENGINE_ENUM(MMOTaskType, int, DailyReward = -1, InviteUsers = -2, Unknown = 0, GetDiamond = 1, PassLevel = 2,
            WatchRV = 3, DailyLevel = 4, DailyAds = 5, RiseRank = 6, Final = 7, ServerRank = 8)
