#include "flow/LauncherMain.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_TYPE(LauncherMain) {}

namespace {

// Drops a hook left over from an earlier run when the engine resets.
class LauncherMainReset : public engine::EngineSystem {
public:
    void OnReset() override { LauncherMain::DelInitCallback = nullptr; }
};
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<LauncherMainReset>());
    return true;
}();

}  // namespace

void LauncherMain::SetData() {
    engine::Log::Info(SetDataText);
    if (DelInitCallback) {
        std::function<void()> hook = DelInitCallback;  // a copy: the hook may reassign the field
        hook();
    }
    DelInitCallback = nullptr;
}
