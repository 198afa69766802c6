#pragma once
// The function-switch proxy: a key name and its state, handed to the switch listener on the main thread.
// A key that names no switch goes back to the Java caller as a failure.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AndroidJavaProxy.h"

class AndroidFunctionSwitchCalllback : public AndroidJavaProxy {
public:
    static constexpr std::string_view InterfaceName = "com/elementlines/sdk/FunctionSwitchListener";

    // A new listener object; null when the Java proxy cannot be made (logged).
    static std::shared_ptr<AndroidFunctionSwitchCalllback> Create();
    // One Java call of the listener, on the calling (Java) thread.
    static void Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args);
};
