#pragma once
// Base of the Java listener objects that the Android back-end hands to the Java SDK: each owns a Java
// proxy of one SDK listener interface whose calls, on the SDK's Java threads, reach the derived class's
// dispatch function. A C++ exception from the dispatch goes back to the Java caller as a Java exception.
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaObject.h"
#include "engine/java/JavaValue.h"

class AndroidJavaProxy {
public:
    using Dispatch = void (*)(std::string_view method, const std::vector<engine::java::JavaValue>& args);

    virtual ~AndroidJavaProxy() = default;
    // The Java object to pass to the SDK (empty when it could not be made).
    const engine::java::JavaObject& Java() const { return mJava; }

    // Argument readers: a missing or mismatched argument reads as 0, false or an empty text.
    static int Int(const std::vector<engine::java::JavaValue>& args, size_t k);
    static bool Bool(const std::vector<engine::java::JavaValue>& args, size_t k);
    static std::string Text(const std::vector<engine::java::JavaValue>& args, size_t k);

protected:
    // Makes the Java proxy of `interfaceName`; false (logged) when it cannot be made.
    bool Make(std::string_view interfaceName, Dispatch dispatch);

private:
    engine::java::JavaObject mJava;
};
