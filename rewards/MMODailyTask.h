#pragma once
// The daily-reward entry of the hub's task part: an open button while today's daily record exists, the
// claimed view once it is claimed.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/MMOTaskRecord.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class MMODailyTask : public engine::Behaviour {
    ENGINE_TYPE(MMODailyTask, engine::Behaviour)
public:
    void Awake() override;
    void OnEnable() override;
    void OpenDaily();
    bool HasRecord() const { return mTaskRecord.has_value(); }
    engine::Button* OpenButton() const;

private:
    void OnClaimed();

    engine::Ref<engine::GameObject> mGobClaimed;
    engine::Ref<engine::Button> mBtnOpen;
    std::optional<MMOTaskRecord> mTaskRecord;
};
