/*
 * Turns a transform and moves a point along a polyline. Startup, or MakeFrom for a rotation played
 * from a given value, records the start and the change; Apply then computes each pose from those
 * records rather than from the previous pose, so steps may be skipped or repeated. Completed
 * increments are added as whole extra changes.
 */
#include "engine/tween/MotionDrivers.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::detail {

// ---- rotation ----

Quaternion RotateDriver::Read() const {
    Transform* t = mTarget.get();
    if (!t) return Quaternion::identity();
    return mLocal ? t->localRotation() : t->rotation();
}

void RotateDriver::Write(Quaternion q) const {
    Transform* t = mTarget.get();
    if (!t) return;
    if (mLocal) {
        t->SetLocalRotation(q);
    } else {
        t->SetRotation(q);
    }
}

Vector3 RotateDriver::ShortestChange(Vector3 start, Vector3 end) {
    Vector3 change;
    for (int axis = 0; axis < 3; ++axis) {
        // Exactly 180 keeps its sign, so a half turn goes the way it was asked for.
        float c = std::fmod(std::fmod(end[axis], 360.0f) - start[axis], 360.0f);
        // The remainder lies within -360..360, so one correction is enough: from 350 to 10 gives
        // -340, then 20.
        if (c > 180.0f) c -= 360.0f;
        if (c < -180.0f) c += 360.0f;
        change[axis] = c;
    }
    return change;
}

void RotateDriver::Startup(bool relative) {
    mStartRotation = Read();
    mStartEuler = mStartRotation.eulerAngles();
    switch (mMode) {
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // The angles are already an amount to add, so `relative` makes no difference here.
            mChange = mEnd;
            break;
        case RotateMode::FastBeyond360:
            mChange = relative ? mEnd : mEnd - mStartEuler;
            break;
        case RotateMode::Fast:
            // A relative change is taken as given, even beyond 180 degrees; only absolute ends are
            // shortened.
            mChange = relative ? mEnd : ShortestChange(mStartEuler, mEnd);
            break;
    }
}

void RotateDriver::Apply(float eased, int increments) {
    const float f = eased + static_cast<float>(increments);
    switch (mMode) {
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the world axes, or the parent's for a local
            // rotation; on the right, as below, about the object's own.
            Write(Quaternion::Euler(mChange * f) * mStartRotation);
            break;
        case RotateMode::LocalAxisAdd:
            Write(mStartRotation * Quaternion::Euler(mChange * f));
            break;
        default:
            Write(Quaternion::Euler(mStartEuler + mChange * f));
            break;
    }
}

bool RotateDriver::MakeFrom(bool relative) {
    const Quaternion current = Read();
    const Vector3 currentEuler = current.eulerAngles();
    switch (mMode) {
        case RotateMode::WorldAxisAdd:
            mChange = mEnd;
            // Solved backwards so that the full change applied to this start gives the current
            // rotation.
            mStartRotation = Quaternion::Inverse(Quaternion::Euler(mEnd)) * current;
            break;
        case RotateMode::LocalAxisAdd:
            mChange = mEnd;
            mStartRotation = current * Quaternion::Inverse(Quaternion::Euler(mEnd));
            break;
        case RotateMode::FastBeyond360:
        case RotateMode::Fast:
            // Here mEnd is where the motion begins and the current rotation is where it finishes.
            mStartEuler = relative ? currentEuler + mEnd : mEnd;
            mStartRotation = Quaternion::Euler(mStartEuler);
            mChange = mMode == RotateMode::Fast ? ShortestChange(mStartEuler, currentEuler)
                                                : currentEuler - mStartEuler;
            break;
    }
    // Shows the starting pose at once.
    Apply(0.0f, 0);
    return true;
}

// ---- path ----

void PathDriver::Startup(bool relative) {
    const Vector3 start = mGet ? mGet() : Vector3{};
    mPoints.assign(1, start);
    // Relative waypoints are offsets from the start point, not from the previous waypoint.
    for (const Vector3& w : mWaypoints) mPoints.push_back(relative ? start + w : w);
    mDistance.assign(1, 0.0f);
    for (size_t i = 1; i < mPoints.size(); ++i)
        mDistance.push_back(mDistance.back() + Vector3::Distance(mPoints[i - 1], mPoints[i]));
    mTotal = mDistance.back();
}

void PathDriver::Apply(float eased, int increments) {
    if (!mSet || mPoints.empty()) return;
    const Vector3 lap = (mPoints.back() - mPoints.front()) * static_cast<float>(increments);
    // Also covers a path without length, which would leave no segment to divide by. Overshooting
    // eases stop at the path's ends.
    if (eased >= 1.0f || mTotal <= 0.0f) return mSet(mPoints.back() + lap);
    if (eased <= 0.0f) return mSet(mPoints.front() + lap);
    const float along = eased * mTotal;
    // The segment that holds `along`.
    size_t i =
        static_cast<size_t>(std::upper_bound(mDistance.begin(), mDistance.end(), along) - mDistance.begin());
    // Keeps a segment's end index even if rounding puts `along` at the total. With distances 0, 3,
    // 7 and eased 0.5, `along` is 3.5, i is 2 and t is 0.125.
    i = std::clamp<size_t>(i, 1, mPoints.size() - 1);
    const float length = mDistance[i] - mDistance[i - 1];
    const float t = length > 0.0f ? (along - mDistance[i - 1]) / length : 1.0f;
    mSet(Vector3::LerpUnclamped(mPoints[i - 1], mPoints[i], t) + lap);
}

}  // namespace engine::detail
