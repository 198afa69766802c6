#pragma once
// What an action zone waits for (tag and moment) and the scene event it runs when it fires.
#include "engine/core/SceneEvent.h"
#include "engine/core/Serialize.h"
#include "lines/LinesEnums.h"

struct ActionTriggerConfig {
    TagType targetTag = TagType::Rock;
    TriggerType triggerType = TriggerType::Enter;
    engine::SceneEvent<> onTriggerAction;
    static void Reflect(engine::RecordBuilder<ActionTriggerConfig>& r) {
        r.Field("targetTag", &ActionTriggerConfig::targetTag);
        r.Field("triggerType", &ActionTriggerConfig::triggerType);
        r.Field("onTriggerAction", &ActionTriggerConfig::onTriggerAction);
    }
};
