#pragma once
// Waiting gadget: its colliders are passable (triggers) from creation; on the first line it fires its
// animation trigger and, delayTime seconds later, makes the colliders solid. The runtime has no skeletal
// animator, so the trigger is logged and counted.
#include <string>

#include "lines/AwaitGadget.h"

class AnimatorPlay : public AwaitGadget {
    ENGINE_TYPE(AnimatorPlay, AwaitGadget)
public:
    static constexpr std::string_view TriggerText = "AnimatorPlay: animation trigger ";
    std::string animTriggerStr;
    float delayTime = 0.5f;
    bool isControlCollider = true;
    int triggersFired = 0;
    void Awake() override;
    void ColliderTriggerActive(bool isActive);

protected:
    void OnStart() override;
};
