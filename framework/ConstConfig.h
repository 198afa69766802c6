#pragma once
// The constants data asset (resources/config/ConstConfig.json): one constCfg record, whose fields are
// written at the top level of the asset file: {"type": "ConstConfig", "isOpenLog": true}.
#include "engine/core/Resources.h"
#include "framework/constCfg.h"

class ConstConfig : public engine::ScriptableObject {
    ENGINE_TYPE(ConstConfig, engine::ScriptableObject)
public:
    constCfg ConstCfg;
};
