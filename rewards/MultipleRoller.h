#pragma once
// A reward-multiplier widget: while IsRolling, a needle slides back and forth along its range and its
// distance from the centre picks a multiplier of 3, 2, 1.5 or 1 (each range: lower bound included,
// upper bound excluded), reported after every step.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}  // namespace engine

class MultipleRoller : public engine::Behaviour {
    ENGINE_TYPE(MultipleRoller, engine::Behaviour)
public:
    std::function<void(float)> DelRolling;
    bool IsRolling = false;

    void Update() override;
    static bool IsInArea(float pVal, engine::Vector2 pArea) { return pVal >= pArea.x && pVal < pArea.y; }
    float Multiple() const { return mMultiple; }
    int Direction() const { return mDirection; }

private:
    void SetMultiple();

    engine::Ref<engine::RectTransform> mRctNeedle;
    engine::Vector2 mRollArea{-300, 300};
    engine::Vector2 m3XArea{0, 60};
    engine::Vector2 m2XArea{60, 150};
    engine::Vector2 m1_5XArea{150, 240};
    float mRollSpeed = 600.0f;
    float mMultiple = 1.0f;
    int mDirection = 1;
    engine::Vector3 mNeedlePos;
};
