/*
 * Builds Java maps, lists and boxed values by calling Java constructors and methods by name and
 * signature through JavaCall. Each container conversion first makes an empty Java container,
 * returns at once if that fails, then adds the elements one at a time. Mixed values pass through
 * ToJavaObject, whose empty result means that the pair is skipped. No state is kept between calls.
 */
#include "sdk/Analytics.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaJson.h"

using engine::java::JavaCall;
using engine::java::JavaObject;
using engine::java::JavaValue;

namespace {
// ()V is the JNI signature of a constructor without arguments. A failed construction shows up as
// an empty object, which the converters test before they add anything.
JavaObject NewEmpty(std::string_view cls) { return JavaCall::New(cls, "()V").value.object; }

// HashMap.put takes objects, so a primitive must be wrapped first. `sig` has to name a constructor
// of `cls` that takes the kind of value passed, such as (I)V with JavaValue::Int.
JavaObject Box(std::string_view cls, std::string_view sig, JavaValue value) {
    JavaValue args[] = {std::move(value)};
    return JavaCall::New(cls, sig, args).value.object;
}

void Put(const JavaObject& map, const std::string& key, JavaValue value) {
    JavaValue args[] = {JavaValue::Text(key), std::move(value)};
    JavaCall::Call(map, Analytics::PutMethod, Analytics::PutSignature, args);  // the old value is dropped
}
}  // namespace

JavaObject Analytics::ToJavaHashMap(const std::map<std::string, std::string>& dic) {
    JavaObject map = NewEmpty(HashMapClass);
    if (!map) return map;
    for (const auto& [key, value] : dic) Put(map, key, JavaValue::Text(value));
    return map;
}

JavaObject Analytics::ToJavaHashMap(const std::map<std::string, std::optional<std::string>>& dic) {
    JavaObject map = NewEmpty(HashMapClass);
    if (!map) return map;
    for (const auto& [key, value] : dic) Put(map, key, JavaValue::Text(value));
    return map;
}

JavaObject Analytics::ToJavaHashMap(const std::map<std::string, std::any>& dic) {
    JavaObject map = NewEmpty(HashMapClass);
    if (!map) return map;
    // An unset std::any is skipped without a log line, while an unsupported type is logged by
    // ToJavaObject; either way the remaining pairs still go in.
    for (const auto& [key, value] : dic)
        if (JavaObject object = ToJavaObject(value)) Put(map, key, JavaValue::Object(object));
    return map;
}

JavaObject Analytics::ToJavaObject(const std::any& obj) {
    if (!obj.has_value()) return {};
    // std::any remembers the exact stored type and nothing is converted here: an any made from a
    // string literal holds const char*, matches none of the tests below and is left out, while a
    // std::string passes.
    const std::type_info& type = obj.type();
    if (type == typeid(int32_t)) return Box(IntegerClass, "(I)V", JavaValue::Int(std::any_cast<int32_t>(obj)));
    if (type == typeid(int64_t)) return Box(LongClass, "(J)V", JavaValue::Long(std::any_cast<int64_t>(obj)));
    if (type == typeid(float)) return Box(FloatClass, "(F)V", JavaValue::Float(std::any_cast<float>(obj)));
    if (type == typeid(double)) return Box(DoubleClass, "(D)V", JavaValue::Double(std::any_cast<double>(obj)));
    if (type == typeid(std::string))
        return Box(StringClass, "(Ljava/lang/String;)V", JavaValue::Text(std::any_cast<std::string>(obj)));
    if (type == typeid(bool)) return Box(IntegerClass, "(I)V", JavaValue::Int(std::any_cast<bool>(obj) ? 1 : 0));
    engine::Log::Format(engine::LogLevel::Info, UnsupportedPrefix, type.name(), UnsupportedSuffix);
    return {};
}

JavaObject Analytics::ToJavaList(const std::vector<std::string>& list) {
    JavaObject out = NewEmpty(ListClass);
    if (!out) return out;
    for (const std::string& text : list) {
        JavaValue args[] = {JavaValue::Text(text)};
        JavaCall::Call(out, AddMethod, AddSignature, args);
    }
    return out;
}

void Analytics::RegisterPreProperties(const nlohmann::json& jsonObject) {
    if (!jsonObject.is_object()) return;
    // Only the top level is looked at: {"a":1,"b":[2],"c":{}} logs two lines, for b and c.
    for (const auto& item : jsonObject.items())
        if (item.value().is_object() || item.value().is_array()) engine::Log::Error(NestedPropertyError);
}

JavaObject Analytics::AndroidJavaJsonObject(const nlohmann::json& jSONObject) {
    return engine::java::JavaJson::ToJavaJsonObject(jSONObject);
}

std::optional<nlohmann::json> Analytics::jsonObjectFromJava(const JavaObject& androidJavaJsonObject) {
    return engine::java::JavaJson::FromJavaJsonObject(androidJavaJsonObject);
}
