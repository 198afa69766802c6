#pragma once
// The interstitial proxy: a close or a show failure hops to the main thread and runs the pending
// interstitial callback once; the other reports only write their debug line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AndroidJavaProxy.h"

class AndroidInterADORXAdCallback : public AndroidJavaProxy {
public:
    static constexpr std::string_view InterfaceName = "com/elementlines/sdk/AdListener";
    static constexpr std::string_view InterLoadFailLine = "Interstitial ad failed to load";
    // The line shared with the banner proxy for onLoaded, onShow, onClicked, onSkip and onClosed.
    static std::string AdEventLine(std::string_view method);

    // A new listener object; null when the Java proxy cannot be made (logged).
    static std::shared_ptr<AndroidInterADORXAdCallback> Create();
    // One Java call of the listener, on the calling (Java) thread.
    static void Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args);
};
