/*
 * Builds transform tweens by pairing a getter and a setter with a driver. Moves, scales and
 * quaternion rotations go through MemberTween, directly or by way of AxisTween; Euler rotations,
 * jumps, paths and punches have drivers of their own, which the templates below create and hand to
 * Tween::Make with the transform as target. World and local variants share one implementation and
 * differ only in the accessor pair or flag they pass.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/MotionDrivers.h"
#include "engine/tween/TargetAccess.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace detail {
// The helper's name goes into the message so that the log tells which call was given no transform.
void LogMissingTarget(const char* helper) { Log::Format(LogLevel::Error, "Tweens::", helper, ": no target"); }
}  // namespace detail

namespace Tweens {

using detail::AccessOf;
using detail::MemberTween;

namespace {

// These accessors wrap the transform's members as plain functions with one common shape, so a
// template can take any pair of them. Both functions of a pair must use the same space, or a tween
// would read its start in one space and write in another.
Vector3 WorldPosition(Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, Vector3 p) { t.SetPosition(p); }
Vector3 LocalPosition(Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, Vector3 p) { t.SetLocalPosition(p); }
Vector3 LocalScale(Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, Vector3 s) { t.SetLocalScale(s); }
Vector3 LocalEuler(Transform& t) { return t.localEulerAngles(); }
void SetLocalEuler(Transform& t, Vector3 e) { t.SetLocalEulerAngles(e); }

// A tween of one axis of a vector member; the other axes follow whatever else changes them meanwhile.
template <int Axis, typename Get, typename Set>
Tween AxisTween(const char* helper, Transform* target, Get get, Set set, float end, float duration) {
    // Only the chosen axis is exposed as the tweened float, so the start value is that single
    // component.
    return MemberTween<float>(
        helper, target, [get](Transform& t) { return get(t)[Axis]; },
        [get, set](Transform& t, float v) {
            // The vector is read afresh on every update. If MoveX reaches 5 while other code has
            // set y to 3, this writes 5 and 3; a vector stored at the start would undo the other
            // change.
            Vector3 p = get(t);
            p[Axis] = v;
            set(t, p);
        },
        end, duration);
}

// Rotation to Euler angles needs its own driver because the mode decides how the angles are
// travelled, which a plain getter and setter pair cannot express.
Tween RotateTween(const char* helper, Transform* target, bool local, Vector3 end, float duration,
                  RotateMode mode) {
    // The check comes before the driver is built, so a null target leaves with an empty handle and
    // no tween is made.
    if (!target) {
        detail::LogMissingTarget(helper);
        return {};
    }
    // The driver gets the transform through a Ref, and the tween gets it again as its target, the
    // key by which it can be killed.
    return Tween::Make(std::make_unique<detail::RotateDriver>(Ref<Transform>(target), local, end, mode),
                       duration, target);
}

// Jump, path and punch share this pattern: check the target, bind the accessors to it, then give
// the driver and the same duration and target to Tween::Make.
template <typename Get, typename Set>
Tween JumpTween(const char* helper, Transform* target, Get get, Set set, Vector3 end, float power, int jumps,
                float duration) {
    if (!target) {
        detail::LogMissingTarget(helper);
        return {};
    }
    // AccessOf ties the pair to this transform; the driver then takes just the two resulting
    // accessors and needs no transform argument.
    auto a = AccessOf<Vector3>(target, get, set);
    return Tween::Make(std::make_unique<detail::JumpDriver<Vector3>>(a.get, a.set, end, power, jumps),
                       duration, target);
}

template <typename Get, typename Set>
Tween PathTween(const char* helper, Transform* target, Get get, Set set, std::vector<Vector3> waypoints,
                float duration) {
    if (!target) {
        detail::LogMissingTarget(helper);
        return {};
    }
    // Vector3 is named explicitly because waypoints are whole positions, so a path writes all
    // three axes and competes with a MoveX or MoveY on the same transform.
    auto a = AccessOf<Vector3>(target, get, set);
    return Tween::Make(std::make_unique<detail::PathDriver>(a.get, a.set, std::move(waypoints)), duration,
                       target);
}

// The driver takes the duration as well as the tween does, because vibrato is a rate in swings a
// second and the decay has to fit the whole length.
template <typename Get, typename Set>
Tween PunchTween(const char* helper, Transform* target, Get get, Set set, Vector3 punch, float duration,
                 int vibrato, float elasticity) {
    if (!target) {
        detail::LogMissingTarget(helper);
        return {};
    }
    auto a = AccessOf<Vector3>(target, get, set);
    // The default ease is read once, when the punch is created, so changing the defaults later
    // leaves this punch as it is.
    const Ease swing = TweenManager::Get().defaults().ease;
    // The ease goes to the driver for the single swings, while the tween itself runs linear. With
    // the default ease left on the tween as well, time would be eased twice and the swings would
    // bunch up. Calling SetEase on the returned handle replaces this linear timing.
    return Tween::Make(std::make_unique<detail::PunchDriver<Vector3>>(a.get, a.set, punch, duration, vibrato,
                                                                      elasticity, swing),
                       duration, target)
        .SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Transform* target, Vector3 end, float duration) {
    return MemberTween<Vector3>("Move", target, WorldPosition, SetWorldPosition, end, duration);
}
// The axis is a world axis, so under a rotated parent this can change several components of the
// local position.
Tween MoveX(Transform* target, float end, float duration) {
    return AxisTween<0>("MoveX", target, WorldPosition, SetWorldPosition, end, duration);
}
Tween MoveY(Transform* target, float end, float duration) {
    return AxisTween<1>("MoveY", target, WorldPosition, SetWorldPosition, end, duration);
}
Tween MoveZ(Transform* target, float end, float duration) {
    return AxisTween<2>("MoveZ", target, WorldPosition, SetWorldPosition, end, duration);
}

Tween LocalMove(Transform* target, Vector3 end, float duration) {
    return MemberTween<Vector3>("LocalMove", target, LocalPosition, SetLocalPosition, end, duration);
}
// The axis is the parent's, since a local position is measured in the parent's space.
Tween LocalMoveX(Transform* target, float end, float duration) {
    return AxisTween<0>("LocalMoveX", target, LocalPosition, SetLocalPosition, end, duration);
}
Tween LocalMoveY(Transform* target, float end, float duration) {
    return AxisTween<1>("LocalMoveY", target, LocalPosition, SetLocalPosition, end, duration);
}
Tween LocalMoveZ(Transform* target, float end, float duration) {
    return AxisTween<2>("LocalMoveZ", target, LocalPosition, SetLocalPosition, end, duration);
}

Tween Rotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween("Rotate", target, false, endEuler, duration, mode);
}
Tween LocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween("LocalRotate", target, true, endEuler, duration, mode);
}
// A quaternion end holds no count of turns, so there is no RotateMode here; use Rotate with
// FastBeyond360 for more than one turn.
Tween RotateQuaternion(Transform* target, Quaternion end, float duration) {
    return MemberTween<Quaternion>(
        "RotateQuaternion", target, [](Transform& t) { return t.rotation(); },
        [](Transform& t, Quaternion q) { t.SetRotation(q); }, end, duration);
}
Tween LocalRotateQuaternion(Transform* target, Quaternion end, float duration) {
    return MemberTween<Quaternion>(
        "LocalRotateQuaternion", target, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); }, end, duration);
}

Tween Scale(Transform* target, Vector3 end, float duration) {
    return MemberTween<Vector3>("Scale", target, LocalScale, SetLocalScale, end, duration);
}
// One number is spread over all axes, so a scale of (1, 2, 1) tweened to 3 ends at (3, 3, 3) and
// loses its proportions.
Tween Scale(Transform* target, float end, float duration) {
    return MemberTween<Vector3>("Scale", target, LocalScale, SetLocalScale, Vector3(end, end, end), duration);
}
// The scale is local, so the visible size also depends on the parents' scales.
Tween ScaleX(Transform* target, float end, float duration) {
    return AxisTween<0>("ScaleX", target, LocalScale, SetLocalScale, end, duration);
}
Tween ScaleY(Transform* target, float end, float duration) {
    return AxisTween<1>("ScaleY", target, LocalScale, SetLocalScale, end, duration);
}
Tween ScaleZ(Transform* target, float end, float duration) {
    return AxisTween<2>("ScaleZ", target, LocalScale, SetLocalScale, end, duration);
}

Tween Jump(Transform* target, Vector3 end, float jumpPower, int jumps, float duration) {
    return JumpTween("Jump", target, WorldPosition, SetWorldPosition, end, jumpPower, jumps, duration);
}
Tween LocalJump(Transform* target, Vector3 end, float jumpPower, int jumps, float duration) {
    return JumpTween("LocalJump", target, LocalPosition, SetLocalPosition, end, jumpPower, jumps, duration);
}

// The waypoints are taken by value and moved on at each step, so a list passed as a temporary is
// not copied on its way to PathTween.
Tween Path(Transform* target, std::vector<Vector3> waypoints, float duration) {
    return PathTween("Path", target, WorldPosition, SetWorldPosition, std::move(waypoints), duration);
}
Tween LocalPath(Transform* target, std::vector<Vector3> waypoints, float duration) {
    return PathTween("LocalPath", target, LocalPosition, SetLocalPosition, std::move(waypoints), duration);
}

// The punch works on the local position, so the object keeps following a moving parent while it
// shakes.
Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween("PunchPosition", target, LocalPosition, SetLocalPosition, punch, duration, vibrato,
                      elasticity);
}
Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween("PunchScale", target, LocalScale, SetLocalScale, punch, duration, vibrato, elasticity);
}
// This reads and writes Euler angles, so the punch is in degrees per axis: (0, 0, 15) swings about
// z alone.
Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return PunchTween("PunchRotation", target, LocalEuler, SetLocalEuler, punch, duration, vibrato,
                      elasticity);
}

}  // namespace Tweens
}  // namespace engine
