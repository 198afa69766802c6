#pragma once
// Animator parameter names of the enemies: t_ values are triggers, f_ values floats.
#include "engine/core/Enum.h"

ENGINE_ENUM(EnemyAnimConstType, int, t_Idle = 0, t_Move = 1, t_Win = 2, t_Attack = 3, t_Hit = 4, f_RandomIdle = 5,
            f_RandomAttack = 6, f_RandomWin = 7)
