#pragma once
// Trigger names of the player's animator; a blend row names the release trigger by one of these.
#include "engine/core/Enum.h"

ENGINE_ENUM(PlayerAnimProperty, int, t_Idle = 0, t_WaitReleaseIdle = 1, t_ReleaseJudgement = 2, t_ReleaseJet = 3)
