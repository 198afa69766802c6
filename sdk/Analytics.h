#pragma once
// Converts the game's values into Java objects for calls on the publisher's Java SDK: maps of texts (the
// map form of analytics events), maps of mixed values, single values and lists of texts. Nothing here
// catches: a failure of the Java side is reported to the caller (an empty object and the interop's
// logged error). Values of unsupported types are left out with an information line. JSON objects cross
// as org.json.JSONObject texts (engine/java/JavaJson).
#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/java/JavaObject.h"

class Analytics {
public:
    static constexpr std::string_view HashMapClass = "java/util/HashMap";
    static constexpr std::string_view PutMethod = "put";
    static constexpr std::string_view PutSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";
    static constexpr std::string_view ListClass = "java/util/ArrayList";
    static constexpr std::string_view AddMethod = "add";
    static constexpr std::string_view AddSignature = "(Ljava/lang/Object;)Z";
    static constexpr std::string_view IntegerClass = "java/lang/Integer";
    static constexpr std::string_view LongClass = "java/lang/Long";
    static constexpr std::string_view FloatClass = "java/lang/Float";
    static constexpr std::string_view DoubleClass = "java/lang/Double";
    static constexpr std::string_view StringClass = "java/lang/String";
    static constexpr std::string_view UnsupportedPrefix = "Analytics: no Java form for a value of type ";
    static constexpr std::string_view UnsupportedSuffix = "; left out";
    static constexpr std::string_view NestedPropertyError = "Analytics: pre-properties cannot hold objects or arrays";

    // A java.util.HashMap with the same pairs; a missing value is put as Java null.
    static engine::java::JavaObject ToJavaHashMap(const std::map<std::string, std::string>& dic);
    static engine::java::JavaObject ToJavaHashMap(const std::map<std::string, std::optional<std::string>>& dic);
    // Pairs whose value has no Java form are left out.
    static engine::java::JavaObject ToJavaHashMap(const std::map<std::string, std::any>& dic);
    // Exact types only: int32, int64, float, double, text, and bool (as the integer 1 or 0); else empty.
    static engine::java::JavaObject ToJavaObject(const std::any& obj);
    static engine::java::JavaObject ToJavaList(const std::vector<std::string>& list);
    // A Java JSON object made from the object's text; and back, through the Java object's text: nullopt
    // when that text does not parse, engine::java::JavaJsonTypeError when it is not an object.
    static engine::java::JavaObject AndroidJavaJsonObject(const nlohmann::json& jSONObject);
    static std::optional<nlohmann::json> jsonObjectFromJava(const engine::java::JavaObject& androidJavaJsonObject);

    // One error line per entry whose value is an object or an array; nothing else.
    static void RegisterPreProperties(const nlohmann::json& jsonObject);
    static void GetPreProperties() {}
    static void EventObject(const std::string&, const std::map<std::string, std::any>&) {}
    static void UnregisterPreProperty(const std::string&) {}
    static void ClearPreProperties() {}
    static void SetFirstLaunchEvent(const std::vector<std::string>&) {}
};
