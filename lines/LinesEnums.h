#pragma once
// Enums of the line-drawing levels, declared with their value names: object tags (compared by name with
// an object's engine tag), when a zone fires and what it reports, physics layers, gadget kinds, trigger
// sounds and the poses of a level figure.
#include "engine/core/Enum.h"

ENGINE_ENUM(TagType, int, Rock = 0, Bomb = 1, Line = 2, Player = 3, Trap = 4)
ENGINE_ENUM(TriggerType, int, Enter = 0, Stay = 1, Exit = 2)
ENGINE_ENUM(LevelTriggerType, int, Win = 0, Fail = 1)
ENGINE_ENUM(LayerType, int, Default = 0, Not2Draw = 9)
ENGINE_ENUM(PhysicsType, int, Move = 0, Rotate = 1, AddForce = 2)
ENGINE_ENUM(JoinType, int, Fixed = 0, Hinge = 1, Spring = 2)
ENGINE_ENUM(TriggerSoundName, int, None = 0, GetSomething = 1)
ENGINE_ENUM(ModelStateType, int, idle = 0, victory = 1, die = 2)
