#pragma once
// What a tween animates: a driver reads the start value from its target, writes the value for an eased
// progress, and can turn itself around for From(). ValueDriver<T> is the getter/setter driver behind
// Tween::To for every value type a tween can animate (float, int, Vector2, Vector3, Color, Quaternion).
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine {

template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

namespace detail {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value (the first time the tween plays). With `relative` the end value given is an
    // offset from the start.
    virtual void Startup(bool relative) = 0;
    // Writes the value at eased progress `eased` (0 start, 1 end) plus `increments` whole changes (the
    // loops an incremental tween has already added).
    virtual void Apply(float eased, int increments) = 0;
    // Turns a To tween into a From tween: the end value (an offset from the current value when `relative`)
    // becomes the start, the current value the end; the start value is written at once. False when this
    // kind of tween cannot go backwards like that.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
};

// start + change * f for the arithmetic value types.
template <typename T>
T Advance(const T& start, const T& change, double f) {
    if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(std::lround(static_cast<double>(start) + static_cast<double>(change) * f));
    } else {
        return start + change * static_cast<float>(f);
    }
}

template <TweenValue T>
class ValueDriver : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : mGet(std::move(getter)), mSet(std::move(setter)), mEnd(endValue) {}

    void Startup(bool relative) override {
        mStart = mGet ? mGet() : T{};
        if (relative) mEnd = Offset(mStart, mEnd);
    }

    void Apply(float eased, int increments) override {
        if (!mSet) return;
        if constexpr (std::is_same_v<T, Quaternion>) {
            (void)increments;
            mSet(Quaternion::Slerp(mStart, mEnd, eased));
        } else {
            // The exact end points, so a finished tween lands on its end value bit for bit.
            if (increments == 0 && eased == 0.0f) return mSet(mStart);
            if (increments == 0 && eased == 1.0f) return mSet(mEnd);
            mSet(Advance(mStart, static_cast<T>(mEnd - mStart), static_cast<double>(eased) + increments));
        }
    }

    bool MakeFrom(bool relative) override {
        T current = mGet ? mGet() : T{};
        mStart = relative ? Offset(current, mEnd) : mEnd;
        mEnd = current;
        if (mSet) mSet(mStart);
        return true;
    }

private:
    static T Offset(const T& base, const T& offset) {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return base * offset;
        } else {
            return base + offset;
        }
    }

    std::function<T()> mGet;
    std::function<void(T)> mSet;
    T mStart{};
    T mEnd{};
};

}  // namespace detail
}  // namespace engine
