/*
 * Sorts the interstitial listener's Java calls into those that end the pending request, through
 * ORXSDKCallback, and those that are only logged. It also supplies the event line that the banner
 * proxy uses.
 */
#include "sdk/AndroidInterADORXAdCallback.h"

#include <stdexcept>

#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"

std::shared_ptr<AndroidInterADORXAdCallback> AndroidInterADORXAdCallback::Create() {
    auto proxy = std::make_shared<AndroidInterADORXAdCallback>();
    if (!proxy->Make(InterfaceName, &Dispatch)) return nullptr;
    return proxy;
}

void AndroidInterADORXAdCallback::Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args) {
    (void)args;
    // onClosed and onShowFail both have to be forwarded, because either one may be the report that
    // releases the waiting interstitial callback.
    if (method == "onClosed") ORXSDKCallback::OnInterstitialClosed();
    else if (method == "onShowFail") ORXSDKCallback::OnInterstitialShowFail(Int(args, 0), Text(args, 1));
    else if (method == "onLoadFail") ORXDebugger::LogDebug(InterLoadFailLine);
    else ORXDebugger::LogDebug(AdEventLine(method));
}

std::string AndroidInterADORXAdCallback::AdEventLine(std::string_view method) {
    return std::string("Ad event: ").append(method);
}
