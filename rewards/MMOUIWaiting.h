#pragma once
// The waiting spinner shown around the invitation-code request; it turns also while time is paused.
#include "engine/core/Object.h"
#include "rewards/MMOUIBase.h"

namespace engine {
class Transform;
}  // namespace engine

class MMOUIWaiting : public MMOUIBase {
    ENGINE_TYPE(MMOUIWaiting, MMOUIBase)
public:
    void Update() override;

private:
    float mRotateSpeed = 360.0f;
    engine::Ref<engine::Transform> mTsfLoading;
};
