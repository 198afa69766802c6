#pragma once
// One marker kind of the HUD kit: its name (the marker class's name), template, layer depth and pool size.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Serialize.h"

struct HUDlConfig {
    std::string HUDName;
    engine::Ref<engine::GameObject> HUDTemplate;
    int HUDDepth = 0;
    int PoolCapacity = 0;
    static void Reflect(engine::RecordBuilder<HUDlConfig>& r) {
        r.Field("HUDName", &HUDlConfig::HUDName);
        r.Field("HUDTemplate", &HUDlConfig::HUDTemplate);
        r.Field("HUDDepth", &HUDlConfig::HUDDepth);
        r.Field("PoolCapacity", &HUDlConfig::PoolCapacity);
    }
};
