/*
 * Reads the log switch from the config asset on demand and caches it in static fields. A system
 * registered during static initialisation clears that cache on engine reset.
 */
#include "framework/LogTool.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "framework/ConstConfig.h"
#include "common/GameConst.h"

namespace {
class LogToolReset : public engine::EngineSystem {
public:
    void OnReset() override { LogTool::ResetSwitch(); }
};
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<LogToolReset>());
    return true;
}();
}  // namespace

bool LogTool::IsLogOpen() {
    if (!isLogConfigLoaded) {
        // Set before loading, so a missing asset is warned about once, not on each log call; the
        // switch then keeps its default of on.
        isLogConfigLoaded = true;
        if (auto* config = engine::Resources::Load<ConstConfig>(GameConst::ConstConfigPath))
            isLogOpen = config->ConstCfg.isOpenLog;
        else
            engine::Log::Warning(std::string(GameConst::ConstConfigMissingText) +
                                 std::string(GameConst::ConstConfigPath));
    }
    return isLogOpen;
}

void LogTool::ResetSwitch() {
    isLogOpen = true;
    isLogConfigLoaded = false;
}
