#pragma once
// JSON objects across the Java boundary: a JSON object becomes an org.json.JSONObject made from its text,
// and a Java JSON object comes back through its toString() text. Only the few units that convert include
// this header (it names the JSON library's forward declarations only).
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/java/JavaObject.h"

namespace engine::java {

// The Java text of a Java JSON object parsed to a JSON value that is not an object.
class JavaJsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaJson {
public:
    static constexpr std::string_view JsonObjectClass = "org/json/JSONObject";
    static constexpr std::string_view ConstructorSignature = "(Ljava/lang/String;)V";
    static constexpr std::string_view TextMethod = "toString";
    static constexpr std::string_view TextSignature = "()Ljava/lang/String;";

    // A new Java JSON object constructed with the object's serialised text; empty (with the interop's
    // logged error) when the Java side fails.
    static JavaObject ToJavaJsonObject(const nlohmann::json& jsonObject);
    // The Java object's text parsed: nullopt when there is no text or it does not parse; throws
    // JavaJsonTypeError when it parses to a value that is not an object.
    static std::optional<nlohmann::json> FromJavaJsonObject(const JavaObject& javaJsonObject);
};

}  // namespace engine::java
