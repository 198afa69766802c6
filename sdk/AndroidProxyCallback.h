#pragma once
// The init proxy: the SDK's start-up result and the application's pause and resume, each hopping to the
// main thread (the init callback once, the focus listener every time).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AndroidJavaProxy.h"

class AndroidProxyCallback : public AndroidJavaProxy {
public:
    static constexpr std::string_view InterfaceName = "com/elementlines/sdk/SdkInitListener";

    // A new listener object; null when the Java proxy cannot be made (logged).
    static std::shared_ptr<AndroidProxyCallback> Create();
    // One Java call of the listener, on the calling (Java) thread.
    static void Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args);
};
