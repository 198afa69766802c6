/*
 * Forwards the SDK's user-source result to ORXSDKCallback from the static Dispatch.
 */
#include "sdk/AndroidORXUserSourceCalllback.h"

#include <stdexcept>

#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"

std::shared_ptr<AndroidORXUserSourceCalllback> AndroidORXUserSourceCalllback::Create() {
    auto proxy = std::make_shared<AndroidORXUserSourceCalllback>();
    if (!proxy->Make(InterfaceName, &Dispatch)) return nullptr;
    return proxy;
}

void AndroidORXUserSourceCalllback::Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args) {
    (void)args;
    // The flag comes first and the source text second; a missing flag reads as false, the same as
    // a real false.
    if (method == "onResult") ORXSDKCallback::OnUserSourceResult(Bool(args, 0), Text(args, 1));
}
