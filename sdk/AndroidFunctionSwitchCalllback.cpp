/*
 * Receives function-switch results from Java and passes each to ORXSDKCallback. Only
 * onFunctionSwitchResult is acted on; other method names are ignored.
 */
#include "sdk/AndroidFunctionSwitchCalllback.h"

#include <stdexcept>

#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"

std::shared_ptr<AndroidFunctionSwitchCalllback> AndroidFunctionSwitchCalllback::Create() {
    auto proxy = std::make_shared<AndroidFunctionSwitchCalllback>();
    if (!proxy->Make(InterfaceName, &Dispatch)) return nullptr;
    return proxy;
}

void AndroidFunctionSwitchCalllback::Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args) {
    (void)args;
    if (method != "onFunctionSwitchResult") return;
    // Kept in a local because the failure message below needs it too. A missing key reads as an
    // empty text and is looked up like any other.
    std::string key = Text(args, 0);
    if (!ORXSDKCallback::OnFunctionSwitchResult(key, Bool(args, 1)))
        throw std::invalid_argument("unknown function switch key " + key);
}
