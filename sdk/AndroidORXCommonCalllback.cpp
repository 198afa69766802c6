/*
 * Forwards the SDK's general onCall report, a number and a text, to ORXSDKCallback.
 */
#include "sdk/AndroidORXCommonCalllback.h"

#include <stdexcept>

#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"

std::shared_ptr<AndroidORXCommonCalllback> AndroidORXCommonCalllback::Create() {
    auto proxy = std::make_shared<AndroidORXCommonCalllback>();
    if (!proxy->Make(InterfaceName, &Dispatch)) return nullptr;
    return proxy;
}

void AndroidORXCommonCalllback::Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args) {
    (void)args;
    // The number is argument 0 and the text argument 1; other method names do nothing.
    if (method == "onCall") ORXSDKCallback::OnCommonCall(Int(args, 0), Text(args, 1));
}
