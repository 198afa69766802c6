/*
 * Lets a test play the SDK's part: callbacks are parked in the base class, and the test raises the
 * reports through ORXSDKCallback.
 */
#include "DeviceLikeNativeInterface.h"

#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "sdk/ORXSDKCallback.h"

void DeviceLikeNativeInterface::Init(std::function<void()> _initCallback) {
    ++initCalls;
    // Skips ORXNativeInterfaceDefault, whose Init would report at once.
    ORXNativeInterface::Init(std::move(_initCallback));
}

void DeviceLikeNativeInterface::SetGameFocusListener(std::function<void(bool)> _gameFocusAction) {
    ORXNativeInterface::SetGameFocusListener(std::move(_gameFocusAction));
    engine::Engine::focusChanged().Add([](bool focused) {
        if (focused)
            ORXSDKCallback::OnResume();
        else
            ORXSDKCallback::OnPause();
    });
}

void DeviceLikeNativeInterface::DeliverInitSuccess() { ORXSDKCallback::OnInitSuccess(); }
void DeviceLikeNativeInterface::DeliverInitFail() { ORXSDKCallback::OnInitFail(); }
void DeviceLikeNativeInterface::FromThread(const std::function<void()>& report) {
    // Joining ensures the report has been made before the test's next step.
    std::thread(report).join();
}
