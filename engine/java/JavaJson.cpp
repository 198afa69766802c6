/*
 * Converts JSON objects to Java ones and back by passing their text through JavaCall.
 */
#include "engine/java/JavaJson.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/java/JavaCall.h"

namespace engine::java {

JavaObject JavaJson::ToJavaJsonObject(const nlohmann::json& jsonObject) {
    // Invalid UTF-8 in a text is replaced rather than thrown on: the Java side gets a well-formed text.
    JavaValue args[] = {JavaValue::Text(jsonObject.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))};
    // A failed call leaves the result's value at its default, so the object returned is empty and
    // ok need not be tested.
    return JavaCall::New(JsonObjectClass, ConstructorSignature, args).value.object;
}

std::optional<nlohmann::json> JavaJson::FromJavaJsonObject(const JavaObject& javaJsonObject) {
    if (!javaJsonObject) return std::nullopt;
    const JavaResult text = JavaCall::Call(javaJsonObject, TextMethod, TextSignature);
    if (!text.ok || !text.value.text) return std::nullopt;
    // The false turns off exceptions, so malformed text gives a discarded value. Text such as
    // "[1]" parses and is then thrown on below.
    nlohmann::json parsed = nlohmann::json::parse(*text.value.text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    if (!parsed.is_object())
        throw JavaJsonTypeError(std::string("a Java JSON object's text is a JSON ") + parsed.type_name() +
                                ", not an object");
    return parsed;
}

}  // namespace engine::java
