// Game values as Java objects: text maps (a missing value as Java null), value maps of exact types only,
// lists of texts.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "JniTest.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/java/JavaCall.h"
#include "sdk/Analytics.h"

namespace {
using engine::java::JavaCall;
using engine::java::JavaObject;
using engine::java::JavaValue;

// The object's text with its map entries sorted.
std::string Text(const JavaObject& object) {
    std::vector<JavaValue> args{JavaValue::Object(object)};
    // A HashMap promises no order. Copying it into a TreeMap sorts the entries by key, so the
    // expected texts can be written down literally.
    auto sorted = JavaCall::New("java/util/TreeMap", "(Ljava/util/Map;)V", args);
    // When no TreeMap can be made from the object, it prints itself. The list checks rely on this
    // and see the list's own order.
    const JavaObject& shown = sorted.ok ? sorted.value.object : object;
    return JavaCall::Call(shown, "toString", "()Ljava/lang/String;").value.text.value_or("<null>");
}

// Names the Java class of the value under a key. The answer "null" covers both an absent key and a
// key mapped to null, since Map.get returns null for either.
std::string ClassOf(const JavaObject& map, const char* key) {
    std::vector<JavaValue> args{JavaValue::Text(std::string(key))};
    auto value = JavaCall::Call(map, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", args);
    if (!value.value.object) return "null";
    auto cls = JavaCall::Call(value.value.object, "getClass", "()Ljava/lang/Class;");
    return JavaCall::Call(cls.value.object, "getName", "()Ljava/lang/String;").value.text.value_or("");
}

class AnalyticsConversionTest : public JniTest {};

TEST_F(AnalyticsConversionTest, TextMapsKeepTheirPairsAndAMissingValueIsJavaNull) {
    REQUIRE_JVM();
    EXPECT_EQ(Text(Analytics::ToJavaHashMap(std::map<std::string, std::string>{{"a", "1"}, {"b", "two"}})),
              "{a=1, b=two}");
    JavaObject withNull =
        Analytics::ToJavaHashMap(std::map<std::string, std::optional<std::string>>{{"k", std::nullopt}, {"v", "x"}});
    EXPECT_EQ(Text(withNull), "{k=null, v=x}");
    // The printed null is backed by containsKey: the pair must be in the map with a null value and
    // not be dropped.
    auto has = JavaCall::Call(withNull, "containsKey", "(Ljava/lang/Object;)Z", std::vector<JavaValue>{JavaValue::Text("k")});
    EXPECT_TRUE(has.value.b);
    // No pairs give an empty Java map and not a null object.
    EXPECT_EQ(Text(Analytics::ToJavaHashMap(std::map<std::string, std::string>{})), "{}");
}

TEST_F(AnalyticsConversionTest, ValueMapsTakeExactTypesAndLeaveOthersOutWithAnInformationLine) {
    REQUIRE_JVM();
    engine::LogCapture log;
    // The std::any values hold exactly the types written here. Vector2 is the one with no Java
    // counterpart, and 1 << 40 is too large for a 32-bit integer.
    std::map<std::string, std::any> values{{"i", int32_t{7}},
                                           {"yes", true},
                                           {"vec", engine::Vector2{1, 2}},
                                           {"l", int64_t{1} << 40},
                                           {"f", 0.5f},
                                           {"d", 0.25},
                                           {"s", std::string("text")}};
    JavaObject map = Analytics::ToJavaHashMap(values);
    // The bool arrives as the Integer 1 and not as a Boolean, the large number keeps all its
    // digits as a Long, and vec is missing.
    EXPECT_EQ(Text(map), "{d=0.25, f=0.5, i=7, l=1099511627776, s=text, yes=1}");
    EXPECT_EQ(ClassOf(map, "i"), "java.lang.Integer");
    EXPECT_EQ(ClassOf(map, "yes"), "java.lang.Integer");
    EXPECT_EQ(ClassOf(map, "l"), "java.lang.Long");
    EXPECT_EQ(ClassOf(map, "f"), "java.lang.Float");
    EXPECT_EQ(ClassOf(map, "d"), "java.lang.Double");
    EXPECT_EQ(ClassOf(map, "vec"), "null");
    EXPECT_TRUE(log.Contains(Analytics::UnsupportedPrefix));
    // Leaving a value out is reported below error level.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    log.Clear();
    EXPECT_FALSE(Analytics::ToJavaObject(std::any(int16_t{3})));  // exact types only
    EXPECT_FALSE(Analytics::ToJavaObject(std::any()));
    // The two refused values above produce one line between them.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AnalyticsConversionTest, ListsKeepTheirOrderAndPrePropertiesOnlyReportNestedValues) {
    REQUIRE_JVM();
    EXPECT_EQ(Text(Analytics::ToJavaList({"b", "a", "c"})), "[b, a, c]");
    EXPECT_EQ(Text(Analytics::ToJavaList({})), "[]");
    engine::LogCapture log;
    // Of the two properties only the nested object is an error. The plain number adds none, hence
    // the count of one.
    Analytics::RegisterPreProperties(nlohmann::json{{"nested", {{"x", 1}}}, {"n", 2}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Analytics::NestedPropertyError, engine::LogLevel::Error));
}

}  // namespace
