#pragma once
// The record of the constants asset ConstConfig: switches read by the framework.
#include "engine/core/Serialize.h"

struct constCfg {
    // Whether LogTool writes anything.
    bool isOpenLog = true;

    static void Reflect(engine::RecordBuilder<constCfg>& r) { r.Field("isOpenLog", &constCfg::isOpenLog); }
};
