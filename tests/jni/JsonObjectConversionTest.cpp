// JSON objects across the Java boundary: to an org.json.JSONObject of the stand-in and back through its
// text; a Java text that is not an object is a type error, one that does not parse is no object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "JniTest.h"
#include "engine/core/Log.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaJson.h"
#include "sdk/Analytics.h"

namespace {
using engine::java::JavaCall;
using engine::java::JavaObject;
using engine::java::JavaValue;

JavaObject JavaJsonFromText(std::string_view cls, const std::string& text) {
    std::vector<JavaValue> args{JavaValue::Text(text)};
    return JavaCall::New(cls, "(Ljava/lang/String;)V", args).value.object;
}

class JsonObjectConversionTest : public JniTest {};

TEST_F(JsonObjectConversionTest, AnObjectCrossesToJavaAndBackUnchanged) {
    REQUIRE_JVM();
    const nlohmann::json object = nlohmann::json::parse(
        R"({"name":"Ember \"Cat\"\n","level":7,"big":1099511627776,"ratio":0.25,"on":true,"none":null,)"
        R"("nested":{"list":[1,"two",[],{}]},"text":"元素"})");
    JavaObject java = Analytics::AndroidJavaJsonObject(object);
    ASSERT_TRUE(java);
    auto cls = JavaCall::Call(java, "getClass", "()Ljava/lang/Class;");
    EXPECT_EQ(JavaCall::Call(cls.value.object, "getName", "()Ljava/lang/String;").value.text, "org.json.JSONObject");
    // The Java side holds the values, typed: the level an integer, the nested object an object.
    std::vector<JavaValue> key{JavaValue::Text("level")};
    EXPECT_EQ(JavaCall::Call(java, "getInt", "(Ljava/lang/String;)I", key).value.i, 7);
    std::vector<JavaValue> nestedKey{JavaValue::Text("nested")};
    EXPECT_TRUE(JavaCall::Call(java, "getJSONObject", "(Ljava/lang/String;)Lorg/json/JSONObject;", nestedKey).ok);
    EXPECT_EQ(JavaCall::Call(java, "length", "()I").value.i, static_cast<int>(object.size()));

    const std::optional<nlohmann::json> back = Analytics::jsonObjectFromJava(java);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, object);
    EXPECT_EQ(*Analytics::jsonObjectFromJava(Analytics::AndroidJavaJsonObject(nlohmann::json::object())),
              nlohmann::json::object());
}

TEST_F(JsonObjectConversionTest, AJavaTextThatIsNoObjectIsATypeErrorAndNoTextIsNone) {
    REQUIRE_JVM();
    // Any Java object answers toString(): an array's text is JSON but not an object.
    EXPECT_THROW(Analytics::jsonObjectFromJava(JavaJsonFromText("org/json/JSONArray", "[1,2]")),
                 engine::java::JavaJsonTypeError);
    std::vector<JavaValue> text{JavaValue::Text("not json {")};
    JavaObject plain = JavaCall::New("java/lang/StringBuilder", "(Ljava/lang/String;)V", text).value.object;
    ASSERT_TRUE(plain);
    EXPECT_FALSE(Analytics::jsonObjectFromJava(plain).has_value());
    EXPECT_FALSE(Analytics::jsonObjectFromJava(JavaObject{}).has_value());
}

TEST_F(JsonObjectConversionTest, TheStandInRefusesMalformedTextAsOrgJsonDoes) {
    REQUIRE_JVM();
    for (const char* bad : {"{", "{\"a\":}", "[1]", "{\"a\":1} x", "{a:1}", "{\"a\":01}"}) {
        engine::LogCapture log;
        std::vector<JavaValue> args{JavaValue::Text(std::string(bad))};
        EXPECT_FALSE(JavaCall::New("org/json/JSONObject", "(Ljava/lang/String;)V", args).ok) << bad;
        EXPECT_TRUE(log.Contains("JSONException", engine::LogLevel::Error)) << bad;
    }
}

}  // namespace
