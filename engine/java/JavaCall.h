#pragma once
// Calls into Java by class and method name with an explicit JNI signature ("(Ljava/lang/String;I)V").
// Each call runs in a local frame of its own; arguments are checked against the signature; every lookup
// and call is followed by an exception check, and a Java exception is cleared and logged at error level
// with its text. A failure never throws: the result says what went wrong.
#include <span>
#include <string>
#include <string_view>

#include "engine/java/JavaValue.h"

namespace engine::java {

struct JavaResult {
    bool ok = false;
    JavaValue value;    // of the signature's return kind (Void for V); Text for java.lang.String
    std::string error;  // the failure, when !ok
};

class JavaCall {
public:
    // Class names may use dots or slashes.
    // `logFailure` false leaves the logging to a caller that reports the failure itself.
    static JavaResult CallStatic(std::string_view className, std::string_view method,
                                 std::string_view signature, std::span<const JavaValue> args = {},
                                 bool logFailure = true);
    static JavaResult Call(const JavaObject& target, std::string_view method, std::string_view signature,
                           std::span<const JavaValue> args = {});
    static JavaResult New(std::string_view className, std::string_view signature,
                          std::span<const JavaValue> args = {});
    static bool ClassExists(std::string_view className);
};

}  // namespace engine::java
