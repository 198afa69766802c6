#pragma once
// Drivers for the motions that are more than a straight blend: rotations by a RotateMode, jumps (arcs
// over a straight move), moves along a polyline path, and punches (a decaying shake back to the start).
// They work through getter/setter pairs, so the same drivers serve transforms and UI rectangles.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Transform;
}

namespace engine::detail {

// Rotation of a transform (world or local) to Euler angles, or by Euler angles for the axis-add modes.
class RotateDriver : public TweenDriver {
public:
    RotateDriver(Ref<Transform> target, bool local, Vector3 endEuler, RotateMode mode)
        : mTarget(std::move(target)), mLocal(local), mMode(mode), mEnd(endEuler) {}
    void Startup(bool relative) override;
    void Apply(float eased, int increments) override;
    bool MakeFrom(bool relative) override;

    // The change from `start` to `end` Euler angles on the shortest way: each axis within -180..180.
    static Vector3 ShortestChange(Vector3 start, Vector3 end);

private:
    Quaternion Read() const;
    void Write(Quaternion q) const;
    Ref<Transform> mTarget;
    bool mLocal;
    RotateMode mMode;
    Vector3 mEnd;
    Vector3 mStartEuler;
    Vector3 mChange;
    Quaternion mStartRotation;
};

// A move along the polyline from the start point through `waypoints`, at an even speed over the whole
// length (the eased progress is the share of the length travelled).
class PathDriver : public TweenDriver {
public:
    PathDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::vector<Vector3> waypoints)
        : mGet(std::move(getter)), mSet(std::move(setter)), mWaypoints(std::move(waypoints)) {}
    void Startup(bool relative) override;
    void Apply(float eased, int increments) override;
    float Length() const { return mTotal; }

private:
    std::function<Vector3()> mGet;
    std::function<void(Vector3)> mSet;
    std::vector<Vector3> mWaypoints;
    std::vector<Vector3> mPoints;  // start point first
    std::vector<float> mDistance;  // along the path to each point
    float mTotal = 0;
};

inline float JumpOutQuad(float t) { return -t * (t - 2.0f); }

// A straight move to `end` with `jumps` arcs of height `power` on the y axis. The rise over the move
// follows an out-quad curve, as each arc's climb does (its fall mirrors it).
template <typename V>
class JumpDriver : public TweenDriver {
public:
    JumpDriver(std::function<V()> getter, std::function<void(V)> setter, V end, float power, int jumps)
        : mGet(std::move(getter)),
          mSet(std::move(setter)),
          mEnd(end),
          mPower(power),
          mJumps(jumps < 1 ? 1 : jumps) {}

    void Startup(bool relative) override {
        mStart = mGet ? mGet() : V{};
        if (relative) mEnd = mStart + mEnd;
    }

    void Apply(float eased, int increments) override {
        if (!mSet) return;
        if (increments == 0 && eased == 1.0f) return mSet(mEnd);
        const V change = mEnd - mStart;
        V p = mStart + change * (eased + static_cast<float>(increments));
        const float t = eased < 0.0f ? 0.0f : (eased > 1.0f ? 1.0f : eased);
        p.y = mStart.y + change.y * (JumpOutQuad(t) + static_cast<float>(increments)) + mPower * Arc(t);
        mSet(p);
    }

private:
    // Height share of the arcs at progress t: up and down `mJumps` times.
    float Arc(float t) const {
        const float halves = t * static_cast<float>(mJumps) * 2.0f;
        const float k = std::floor(halves);
        if (k >= static_cast<float>(mJumps) * 2.0f) return 0.0f;
        const float local = halves - k;
        return static_cast<int>(k) % 2 == 0 ? JumpOutQuad(local) : JumpOutQuad(1.0f - local);
    }

    std::function<V()> mGet;
    std::function<void(V)> mSet;
    V mStart{};
    V mEnd{};
    float mPower;
    int mJumps;
};

// A punch: out along `punch`, back past the start by up to `elasticity` of it, smaller each time,
// `vibrato` swings a second, ending exactly at the start. Each swing eases with `swingEase`; the tween's
// own ease should stay Linear (it maps the time of the whole punch).
template <typename V>
class PunchDriver : public TweenDriver {
public:
    PunchDriver(std::function<V()> getter, std::function<void(V)> setter, V punch, float duration,
                int vibrato, float elasticity, Ease swingEase)
        : mGet(std::move(getter)), mSet(std::move(setter)), mEase(swingEase) {
        elasticity = elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity);
        float strength = punch.magnitude();
        int swings = static_cast<int>(static_cast<float>(vibrato) * duration);
        if (swings < 2) swings = 2;
        const float decay = strength / static_cast<float>(swings);
        // Swing i lasts in proportion to i + 1; the shares add up to the whole punch.
        const float total = static_cast<float>(swings) * static_cast<float>(swings + 1) * 0.5f;
        float end = 0;
        for (int i = 0; i < swings; ++i) {
            end += static_cast<float>(i + 1) / total;
            mEnds.push_back(i == swings - 1 ? 1.0f : end);
            if (i == swings - 1) {
                mOffsets.push_back(V{});
            } else if (i == 0) {
                mOffsets.push_back(punch);
            } else if (i % 2 == 1) {
                mOffsets.push_back(ClampMagnitude(punch, strength * elasticity) * -1.0f);
            } else {
                mOffsets.push_back(ClampMagnitude(punch, strength));
            }
            strength -= decay;
        }
    }

    void Startup(bool /*relative*/) override { mStart = mGet ? mGet() : V{}; }

    void Apply(float progress, int /*increments*/) override {
        if (!mSet) return;
        if (progress <= 0.0f || progress >= 1.0f) return mSet(mStart);
        size_t i = 0;
        while (i + 1 < mEnds.size() && progress > mEnds[i]) ++i;
        const float begin = i == 0 ? 0.0f : mEnds[i - 1];
        const float span = mEnds[i] - begin;
        const float local = span > 0 ? (progress - begin) / span : 1.0f;
        const V from = i == 0 ? V{} : mOffsets[i - 1];
        const float e = Easing::Evaluate(mEase, local);
        mSet(mStart + from + (mOffsets[i] - from) * e);
    }

private:
    static V ClampMagnitude(V v, float max) {
        const float m = v.magnitude();
        if (max <= 0.0f) return V{};
        return m > max ? v * (max / m) : v;
    }

    std::function<V()> mGet;
    std::function<void(V)> mSet;
    Ease mEase;
    V mStart{};
    std::vector<V> mOffsets;   // where each swing ends, from the start
    std::vector<float> mEnds;  // when each swing ends, 0..1
};

}  // namespace engine::detail
