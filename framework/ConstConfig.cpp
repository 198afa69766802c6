/*
 * Registers isOpenLog through accessors, since the flag lies inside the nested ConstCfg record.
 */
#include "framework/ConstConfig.h"

#include <functional>

ENGINE_REGISTER_TYPE(ConstConfig) {
    t.Property<bool>(
        "isOpenLog", [](const ConstConfig& c) { return c.ConstCfg.isOpenLog; },
        [](ConstConfig& c, bool v) { c.ConstCfg.isOpenLog = v; });
}
