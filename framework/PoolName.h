#pragma once
// The names of the game's object pools; a pool's name text is the value's name.
#include "engine/core/Enum.h"

ENGINE_ENUM(PoolName, int, BasicBullet = 0, FX_BlueImpactParticle = 1, FX_RedImpactParticle = 2, Missile = 3,
            FX_MissileImpactParticle = 4, Laser = 5, FX_LaserImpactParticle = 6, FX_Hit = 7, FX_Die = 8,
            FX_ItemDie = 9, Rail = 10, Flame = 11)
