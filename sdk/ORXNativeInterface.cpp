#include "sdk/ORXNativeInterface.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKConst.h"

namespace {
std::mutex gInstanceLock;
std::shared_ptr<ORXNativeInterface> gInstance;

class ORXNativeInterfaceReset : public engine::EngineSystem {
public:
    void OnReset() override { ORXNativeInterface::SetInstance(nullptr); }
};
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<ORXNativeInterfaceReset>());
    return true;
}();
}  // namespace

ORXNativeInterface::ORXNativeInterface() : mSDKVersion(ORXSDKConst::SDKVersion) {}

std::shared_ptr<ORXNativeInterface> ORXNativeInterface::Choose() {
    if (CreatePlatformBackEnd) {
        try {
            if (auto platform = CreatePlatformBackEnd()) return platform;
            engine::Log::Info(
                "ORXNativeInterface: no publisher SDK on this device; using the no-device back-end");
        } catch (const std::exception& e) {
            engine::Log::Format(
                engine::LogLevel::Error,
                "ORXNativeInterface: the platform back-end failed, using the no-device one: ", e.what());
        } catch (...) {
            engine::Log::Error("ORXNativeInterface: the platform back-end failed, using the no-device one");
        }
    }
    return std::make_shared<ORXNativeInterfaceDefault>();
}

ORXNativeInterface& ORXNativeInterface::Instance() {
    std::lock_guard lock(gInstanceLock);
    if (!gInstance) gInstance = Choose();
    return *gInstance;
}

std::shared_ptr<ORXNativeInterface> ORXNativeInterface::SetInstance(
    std::shared_ptr<ORXNativeInterface> backEnd) {
    std::lock_guard lock(gInstanceLock);
    std::swap(gInstance, backEnd);
    return backEnd;
}

void ORXNativeInterface::Init(std::function<void()> _initCallback) {
    ORXSDKCallback::SetInitCallback(std::move(_initCallback));
    SetPluginSDKVersion(mSDKVersion);
}

void ORXNativeInterface::SetGameFocusListener(std::function<void(bool)> _gameFocusAction) {
    ORXSDKCallback::SetGameFocusCallback(std::move(_gameFocusAction));
}

void ORXNativeInterface::SetRewardClickListener(std::function<void()> _rewardClickAction) {
    ORXSDKCallback::SetRewardClickCallback(std::move(_rewardClickAction));
}
