#pragma once
// Java interface proxies backed by native code: New makes a java.lang.reflect.Proxy for one Java interface
// whose invocation handler (a Java class with a native invoke, registered with RegisterNatives) calls the
// given function on the Java thread that called the proxy. The handler answers toString, hashCode and
// equals itself. The function is kept until Java drops the proxy (a Cleaner releases it). A C++ exception
// from the function becomes a Java RuntimeException for the Java caller; nothing unwinds through JNI.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaValue.h"

namespace engine::java {

using JavaProxyFunction = std::function<JavaValue(std::string_view method, const std::vector<JavaValue>& args)>;

class JavaProxy {
public:
    static constexpr std::string_view HandlerClass = "com/elementlines/jni/NativeInvocationHandler";

    // An object implementing `interfaceName`; empty (with `error` set) when the interface or the handler
    // class cannot be found.
    static JavaObject New(std::string_view interfaceName, JavaProxyFunction function,
                          std::string* error = nullptr);
    // Whether proxies can be made: a VM runs and the handler class is on its class path (its natives are
    // registered on the first call that finds it); false with `error` set, nothing logged.
    static bool Available(std::string* error = nullptr);
    // Functions still held for live proxies.
    static size_t LiveCount();
};

}  // namespace engine::java
