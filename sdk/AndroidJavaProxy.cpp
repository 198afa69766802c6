/*
 * Creates the Java proxy for a listener and gives the derived classes tolerant readers for its
 * arguments.
 */
#include "sdk/AndroidJavaProxy.h"

#include "engine/java/JavaProxy.h"

using engine::java::JavaValue;

// The index is tested before the element is touched, and kinds are not converted: a Bool in this
// place reads as 0, not as 1.
int AndroidJavaProxy::Int(const std::vector<JavaValue>& args, size_t k) {
    return k < args.size() && args[k].kind == JavaValue::Kind::Int ? args[k].i : 0;
}

bool AndroidJavaProxy::Bool(const std::vector<JavaValue>& args, size_t k) {
    return k < args.size() && args[k].kind == JavaValue::Kind::Bool && args[k].b;
}

std::string AndroidJavaProxy::Text(const std::vector<JavaValue>& args, size_t k) {
    return k < args.size() && args[k].kind == JavaValue::Kind::Text ? args[k].text.value_or("") : "";
}

bool AndroidJavaProxy::Make(std::string_view interfaceName, Dispatch dispatch) {
    // Captures only the function pointer, so a Java call does not need this C++ object. Every call
    // answers with a default JavaValue, whatever the method.
    mJava = engine::java::JavaProxy::New(interfaceName, [dispatch](std::string_view method,
                                                                    const std::vector<JavaValue>& args) {
        dispatch(method, args);
        return JavaValue();
    });
    return static_cast<bool>(mJava);
}
