#pragma once
// The banner proxy: every report only writes its debug line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AndroidJavaProxy.h"

class AndroidBannerADORXAdCallback : public AndroidJavaProxy {
public:
    static constexpr std::string_view InterfaceName = "com/elementlines/sdk/AdListener";
    static constexpr std::string_view BannerLoadFailPrefix = "Banner ad failed to load: ";
    static constexpr std::string_view BannerShowFailPrefix = "Banner ad failed to show: ";

    // A new listener object; null when the Java proxy cannot be made (logged).
    static std::shared_ptr<AndroidBannerADORXAdCallback> Create();
    // One Java call of the listener, on the calling (Java) thread.
    static void Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args);
};
