#include "sdk/ORXNativeInterface.h"

#include <atomic>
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
    // Runs without the instance lock: a platform constructor may call into Java, whose reports on other
    // threads must never wait for this thread. A use while it runs (from any thread) gets the fallback.
    static std::atomic<bool> creating{false};
    if (creating.exchange(true)) return nullptr;
    std::shared_ptr<ORXNativeInterface> made;
    try {
        made = CreatePlatformBackEnd();
        if (!made) engine::Log::Error("ORXNativeInterface: no platform back-end; this use gets the no-device one");
    } catch (const std::exception& e) {
        engine::Log::Format(engine::LogLevel::Error,
                            "ORXNativeInterface: the platform back-end failed; this use gets the no-device one: ",
                            e.what());
    } catch (...) {
        engine::Log::Error("ORXNativeInterface: the platform back-end failed; this use gets the no-device one");
    }
    creating.store(false);
    return made;
}

ORXNativeInterface& ORXNativeInterface::Instance() {
    {
        std::lock_guard lock(gInstanceLock);
        if (gInstance) return *gInstance;
    }
    if (!CreatePlatformBackEnd) {
        // No platform SDK in this process: the no-device back-end serves the whole run.
        std::lock_guard lock(gInstanceLock);
        if (!gInstance) gInstance = std::make_shared<ORXNativeInterfaceDefault>();
        return *gInstance;
    }
    if (auto made = Choose()) {
        std::lock_guard lock(gInstanceLock);
        if (!gInstance) gInstance = std::move(made);
        return *gInstance;
    }
    // Not stored: the next use tries the platform back-end again.
    static const auto fallback = std::make_shared<ORXNativeInterfaceDefault>();
    return *fallback;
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
