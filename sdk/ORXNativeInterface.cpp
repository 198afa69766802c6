#include "sdk/ORXNativeInterface.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXSDKConst.h"

namespace {
std::mutex gInstanceLock;
std::shared_ptr<ORXNativeInterface> gInstance;

// After a failed try of the platform back-end: whether its one error line of the run was written, and
// when the next try may be made (steady clock, so any thread may read it).
struct RetryState {
    bool failed = false;
    bool logged = false;
    std::chrono::steady_clock::time_point nextTry{};
};
std::mutex gRetryLock;
RetryState gRetry;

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
    // After a failure the next try waits RetryIntervalSeconds; the uses in between get the fallback
    // silently, and only the first failure of the run is logged.
    {
        std::lock_guard lock(gRetryLock);
        if (gRetry.failed && std::chrono::steady_clock::now() < gRetry.nextTry) return nullptr;
    }
    static std::atomic<bool> creating{false};
    if (creating.exchange(true)) return nullptr;
    std::shared_ptr<ORXNativeInterface> made;
    std::string why;
    try {
        made = CreatePlatformBackEnd();
        if (!made) why = "no platform back-end";
    } catch (const std::exception& e) {
        why = std::string("the platform back-end failed: ") + e.what();
    } catch (...) {
        why = "the platform back-end failed";
    }
    creating.store(false);
    std::lock_guard lock(gRetryLock);
    if (made) {
        gRetry = RetryState{};
        return made;
    }
    gRetry.failed = true;
    const double wait = std::clamp(RetryIntervalSeconds, 0.0, 86400.0);  // no overflow of the clock
    gRetry.nextTry = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(wait));
    if (!gRetry.logged) {
        gRetry.logged = true;
        engine::Log::Format(engine::LogLevel::Error, "ORXNativeInterface: ", why,
                            "; the no-device back-end serves until a later try succeeds");
    }
    return nullptr;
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
    // Not stored: a use after the retry interval tries the platform back-end again.
    static const auto fallback = std::make_shared<ORXNativeInterfaceDefault>();
    return *fallback;
}

std::shared_ptr<ORXNativeInterface> ORXNativeInterface::SetInstance(
    std::shared_ptr<ORXNativeInterface> backEnd) {
    {
        std::lock_guard retry(gRetryLock);
        gRetry = RetryState{};
    }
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
