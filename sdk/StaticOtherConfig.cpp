/*
 * Puts the SDK switches back to their start-up values whenever the engine resets, through an
 * engine system added while the program's static objects are initialised.
 */
#include "sdk/StaticOtherConfig.h"

#include <memory>

#include "engine/core/Engine.h"

void StaticOtherConfig::Reset() {
    isLogEnabled = true;
    reviewLevelFirstLogin = -1;
    reviewLevelLaterLogin = -1;
}

namespace {
class StaticOtherConfigReset : public engine::EngineSystem {
public:
    void OnReset() override { StaticOtherConfig::Reset(); }
};
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<StaticOtherConfigReset>());
    return true;
}();
}  // namespace
