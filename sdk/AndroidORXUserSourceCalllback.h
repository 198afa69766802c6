#pragma once
// The user-source proxy: organic flag and source, handed to the user-source callback once on the main
// thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AndroidJavaProxy.h"

class AndroidORXUserSourceCalllback : public AndroidJavaProxy {
public:
    static constexpr std::string_view InterfaceName = "com/elementlines/sdk/UserSourceListener";

    // A new listener object; null when the Java proxy cannot be made (logged).
    static std::shared_ptr<AndroidORXUserSourceCalllback> Create();
    // One Java call of the listener, on the calling (Java) thread.
    static void Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args);
};
