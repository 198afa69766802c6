/*
 * Maps the SDK's start-up and application-state calls onto four ORXSDKCallback handlers. Method
 * names outside the chain are ignored.
 */
#include "sdk/AndroidProxyCallback.h"

#include <stdexcept>

#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"

std::shared_ptr<AndroidProxyCallback> AndroidProxyCallback::Create() {
    auto proxy = std::make_shared<AndroidProxyCallback>();
    if (!proxy->Make(InterfaceName, &Dispatch)) return nullptr;
    return proxy;
}

void AndroidProxyCallback::Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args) {
    (void)args;
    // Two Java names lead to each of pause and resume. Nothing here merges them, so receiving both
    // onPause and pauseGame runs OnPause twice.
    if (method == "onInitSuccess") ORXSDKCallback::OnInitSuccess();
    else if (method == "onInitFail") ORXSDKCallback::OnInitFail();
    else if (method == "onPause" || method == "pauseGame") ORXSDKCallback::OnPause();
    else if (method == "onResume" || method == "resumeGame") ORXSDKCallback::OnResume();
}
