#pragma once
// Names shared by every tween: how loops repeat and how rotation tweens turn. Declared with ENGINE_ENUM
// so designers can name them in data files.
#include "engine/core/Enum.h"

namespace engine {

// Restart: every loop plays from the start again. Yoyo: every other loop plays backwards.
// Incremental: every loop starts where the previous one ended and adds the same change again.
ENGINE_ENUM(LoopType, int, Restart = 0, Yoyo, Incremental)

// How a rotation tween reaches its Euler angles. Fast: the shortest way, never beyond 360 degrees on an
// axis. FastBeyond360: the angles are tweened as given (720 turns twice). WorldAxisAdd / LocalAxisAdd: the
// angles are a change added to the start rotation about the world or the object's own axes.
ENGINE_ENUM(RotateMode, int, Fast = 0, FastBeyond360, WorldAxisAdd, LocalAxisAdd)

}  // namespace engine
