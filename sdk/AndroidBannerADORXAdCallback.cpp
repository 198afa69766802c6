/*
 * Turns the Java SDK's banner reports into debug lines. Create binds a Java listener to the static
 * Dispatch, which keeps no state and writes on the thread that called it.
 */
#include "sdk/AndroidBannerADORXAdCallback.h"

#include <stdexcept>

#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"

std::shared_ptr<AndroidBannerADORXAdCallback> AndroidBannerADORXAdCallback::Create() {
    auto proxy = std::make_shared<AndroidBannerADORXAdCallback>();
    if (!proxy->Make(InterfaceName, &Dispatch)) return nullptr;
    return proxy;
}

void AndroidBannerADORXAdCallback::Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args) {
    (void)args;
    if (method == "onLoadFail" || method == "onShowFail") {
        std::string line(method == "onLoadFail" ? BannerLoadFailPrefix : BannerShowFailPrefix);
        // Code 3 with text "no fill" gives the prefix, then 3, the separator and "no fill"; a
        // missing code reads as 0.
        line.append(std::to_string(Int(args, 0))).append(ORXSDKCallback::Separator).append(Text(args, 1));
        ORXDebugger::LogDebug(line);
    } else {
        ORXDebugger::LogDebug(AndroidInterADORXAdCallback::AdEventLine(method));
    }
}
