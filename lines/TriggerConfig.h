#pragma once
// Which tag a level zone waits for, and whether it fires on entering or on leaving.
#include "engine/core/Serialize.h"
#include "lines/LinesEnums.h"

struct TriggerConfig {
    TagType targetTag = TagType::Rock;
    TriggerType triggerType = TriggerType::Enter;
    static void Reflect(engine::RecordBuilder<TriggerConfig>& r) {
        r.Field("targetTag", &TriggerConfig::targetTag);
        r.Field("triggerType", &TriggerConfig::triggerType);
    }
};
