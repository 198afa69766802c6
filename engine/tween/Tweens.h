#pragma once
// Tween helpers for transforms: move, rotate, scale, jump, path and punch. Each returns the tween's handle
// with the transform as its target (so Tween::Kill(transform) stops it) and the default ease; a null
// transform logs an error and gives an empty handle. UI and render helpers are in TweenTargets.h, in the
// same namespace.
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

namespace Tweens {

// World position; single world axes.
Tween Move(Transform* target, Vector3 end, float duration);
Tween MoveX(Transform* target, float end, float duration);
Tween MoveY(Transform* target, float end, float duration);
Tween MoveZ(Transform* target, float end, float duration);
// Local position; single local axes.
Tween LocalMove(Transform* target, Vector3 end, float duration);
Tween LocalMoveX(Transform* target, float end, float duration);
Tween LocalMoveY(Transform* target, float end, float duration);
Tween LocalMoveZ(Transform* target, float end, float duration);

// World / local rotation to Euler angles (degrees), the shortest way unless `mode` says otherwise.
Tween Rotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
// World / local rotation to a quaternion (slerped).
Tween RotateQuaternion(Transform* target, Quaternion end, float duration);
Tween LocalRotateQuaternion(Transform* target, Quaternion end, float duration);

// Local scale: a vector, the same on all axes, or one axis.
Tween Scale(Transform* target, Vector3 end, float duration);
Tween Scale(Transform* target, float end, float duration);
Tween ScaleX(Transform* target, float end, float duration);
Tween ScaleY(Transform* target, float end, float duration);
Tween ScaleZ(Transform* target, float end, float duration);

// A move to `end` in `jumps` arcs of height `jumpPower` (world or local y), ending exactly at `end`.
Tween Jump(Transform* target, Vector3 end, float jumpPower, int jumps, float duration);
Tween LocalJump(Transform* target, Vector3 end, float jumpPower, int jumps, float duration);

// A move from the current position through `waypoints`, straight between points, at an even speed over
// the whole length (world or local positions).
Tween Path(Transform* target, std::vector<Vector3> waypoints, float duration);
Tween LocalPath(Transform* target, std::vector<Vector3> waypoints, float duration);

// Punches: a decaying shake of the local position, local scale or local Euler angles along `punch`,
// `vibrato` swings a second, swinging back past the start by `elasticity` (0..1) of the way; they end
// exactly where they started. The default ease shapes each swing.
Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

}  // namespace Tweens
}  // namespace engine
