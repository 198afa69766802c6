// The engine's Java interop against a real VM: calls, strings, exceptions, threads and proxies.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "JvmEnvironment.h"
#include "engine/core/Log.h"
#include "engine/java/JavaCall.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaRuntime.h"

using engine::java::JavaCall;
using engine::java::JavaObject;
using engine::java::JavaProxy;
using engine::java::JavaValue;

namespace {
JavaValue Text(const char* s) { return JavaValue::Text(std::string(s)); }
}  // namespace

TEST(JavaInterop, StaticAndInstanceCallsCarryTextsThroughUtf16) {
    REQUIRE_JVM();
    // A text outside the basic plane (an emoji: a surrogate pair in Java) and an embedded NUL survive.
    std::string text = std::string("h\xC3\xA9llo \xF0\x9F\x98\x80 ") + '\0' + "end";
    JavaValue args[] = {JavaValue::Text(text)};
    auto made = JavaCall::New("java.lang.StringBuilder", "(Ljava/lang/String;)V", args);
    ASSERT_TRUE(made.ok) << made.error;
    auto length = JavaCall::Call(made.value.object, "length", "()I");
    ASSERT_TRUE(length.ok);
    EXPECT_EQ(length.value.i, 13);  // UTF-16 units: the emoji counts two
    auto back = JavaCall::Call(made.value.object, "toString", "()Ljava/lang/String;");
    ASSERT_TRUE(back.ok);
    ASSERT_TRUE(back.value.text.has_value());
    EXPECT_EQ(*back.value.text, text);

    JavaValue parse[] = {Text("-42")};
    auto number = JavaCall::CallStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", parse);
    ASSERT_TRUE(number.ok);
    EXPECT_EQ(number.value.i, -42);
}

TEST(JavaInterop, NullStringIsAMissingText) {
    REQUIRE_JVM();
    JavaValue args[] = {JavaValue::Text(std::nullopt), Text("fallback")};
    auto r = JavaCall::CallStatic("java/util/Objects", "requireNonNullElse",
                                  "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", args);
    ASSERT_TRUE(r.ok) << r.error;
    JavaValue nullArg[] = {JavaValue::Object({})};
    auto s = JavaCall::CallStatic("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", nullArg);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.value.text.value_or("?"), "null");
    auto prop = JavaCall::CallStatic("java/lang/System", "getProperty", "(Ljava/lang/String;)Ljava/lang/String;",
                                     std::vector<JavaValue>{Text("no.such.property.here")});
    ASSERT_TRUE(prop.ok);
    EXPECT_FALSE(prop.value.text.has_value());
}

TEST(JavaInterop, FailuresAreLoggedWithTheirTextAndNeverThrow) {
    REQUIRE_JVM();
    struct Case {
        const char* name;
        std::function<engine::java::JavaResult()> call;
        const char* logged;
    };
    std::vector<Case> cases = {
        {"Java exception",
         [] { return JavaCall::CallStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                          std::vector<JavaValue>{Text("x")}); },
         "java.lang.NumberFormatException"},
        {"missing class", [] { return JavaCall::CallStatic("no/such/Clazz", "f", "()V"); }, "NoClassDefFoundError"},
        {"missing method", [] { return JavaCall::CallStatic("java/lang/Integer", "nothing", "()V"); },
         "NoSuchMethodError"},
        {"argument of the wrong kind",
         [] { return JavaCall::CallStatic("java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;",
                                          std::vector<JavaValue>{Text("1")}); },
         "does not fit"},
        {"null target", [] { return JavaCall::Call(JavaObject(), "hashCode", "()I"); }, "null"},
        // Reference arguments are checked against the signature's class, arrays included.
        {"text where a char array is asked",
         [] { return JavaCall::CallStatic("java/lang/String", "valueOf", "([C)Ljava/lang/String;",
                                          std::vector<JavaValue>{Text("abc")}); },
         "argument 1 is not a [C"},
        {"object of another class",
         [] {
             auto number = JavaCall::CallStatic("java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;",
                                                std::vector<JavaValue>{JavaValue::Int(7)});
             return JavaCall::CallStatic("java/lang/String", "valueOf", "([C)Ljava/lang/String;",
                                         std::vector<JavaValue>{JavaValue::Object(number.value.object)});
         },
         "argument 1 is not a [C"},
        {"object where a text is asked",
         [] {
             auto number = JavaCall::CallStatic("java/lang/Integer", "valueOf", "(I)Ljava/lang/Integer;",
                                                std::vector<JavaValue>{JavaValue::Int(7)});
             return JavaCall::CallStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                         std::vector<JavaValue>{JavaValue::Object(number.value.object)});
         },
         "argument 1 is not a java/lang/String"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto r = c.call();
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.name << ": " << r.error;
        // The VM is still usable: no exception left pending.
        EXPECT_TRUE(JavaCall::CallStatic("java/lang/System", "nanoTime", "()J").ok) << c.name;
    }
}

TEST(JavaInterop, NativeThreadsAttachOnFirstUseAndDetachAtExit) {
    REQUIRE_JVM();
    auto countThreads = [] {
        return JavaCall::CallStatic("java/lang/Thread", "activeCount", "()I").value.i;
    };
    int before = countThreads();
    std::atomic<int> seen{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            auto r = JavaCall::CallStatic("java/lang/Thread", "currentThread", "()Ljava/lang/Thread;");
            if (r.ok && r.value.object) ++seen;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(seen.load(), 4);
    EXPECT_EQ(countThreads(), before);
}

TEST(JavaInterop, ProxyCallsTheNativeFunctionAndAnswersObjectMethods) {
    REQUIRE_JVM();
    std::vector<std::string> heard;
    JavaObject proxy = JavaProxy::New("com.elementlines.sdk.CommonListener",
                                      [&](std::string_view method, const std::vector<JavaValue>& args) {
                                          heard.push_back(std::string(method) + ":" + std::to_string(args[0].i) +
                                                          ":" + args[1].text.value_or("<null>"));
                                          return JavaValue();
                                      });
    ASSERT_TRUE(proxy);
    std::vector<JavaValue> args{JavaValue::Int(7), JavaValue::Text(std::nullopt)};
    auto r = JavaCall::Call(proxy, "onCall", "(ILjava/lang/String;)V", args);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "onCall:7:<null>");

    auto text = JavaCall::Call(proxy, "toString", "()Ljava/lang/String;");
    ASSERT_TRUE(text.ok);
    EXPECT_NE(text.value.text.value_or("").find("NativeProxy#"), std::string::npos);
    auto hash1 = JavaCall::Call(proxy, "hashCode", "()I");
    auto hash2 = JavaCall::Call(proxy, "hashCode", "()I");
    EXPECT_TRUE(hash1.ok && hash2.ok && hash1.value.i == hash2.value.i);
    std::vector<JavaValue> self{JavaValue::Object(proxy)};
    EXPECT_TRUE(JavaCall::Call(proxy, "equals", "(Ljava/lang/Object;)Z", self).value.b);
    std::vector<JavaValue> other{Text("x")};
    auto notSame = JavaCall::Call(proxy, "equals", "(Ljava/lang/Object;)Z", other);
    EXPECT_TRUE(notSame.ok);
    EXPECT_FALSE(notSame.value.b);
    EXPECT_EQ(heard.size(), 1u);  // the Object methods never reach the function
}

TEST(JavaInterop, ExceptionOfTheNativeFunctionReachesTheJavaCallerAsAJavaException) {
    REQUIRE_JVM();
    JavaObject proxy = JavaProxy::New("com/elementlines/sdk/CommonListener",
                                      [](std::string_view, const std::vector<JavaValue>&) -> JavaValue {
                                          throw std::runtime_error("handler broke");
                                      });
    ASSERT_TRUE(proxy);
    engine::LogCapture log;
    std::vector<JavaValue> args{JavaValue::Int(1), Text("m")};
    auto r = JavaCall::Call(proxy, "onCall", "(ILjava/lang/String;)V", args);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("RuntimeException"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("handler broke"), std::string::npos) << r.error;
}

TEST(JavaInterop, ProxyOfAMissingInterfaceIsEmptyAndLogged) {
    REQUIRE_JVM();
    engine::LogCapture log;
    std::string error;
    JavaObject proxy = JavaProxy::New("com/elementlines/sdk/NoSuchListener",
                                      [](std::string_view, const std::vector<JavaValue>&) { return JavaValue(); },
                                      &error);
    EXPECT_FALSE(proxy);
    EXPECT_NE(error.find("NoSuchListener"), std::string::npos);
    EXPECT_TRUE(log.Contains("NoSuchListener", engine::LogLevel::Error));
}

TEST(JavaInterop, FunctionsOfProxiesThatJavaDroppedAreReleased) {
    REQUIRE_JVM();
    size_t before = engine::java::JavaProxy::LiveCount();
    for (int i = 0; i < 50; ++i) {
        JavaObject p = JavaProxy::New("com/elementlines/sdk/CommonListener",
                                      [](std::string_view, const std::vector<JavaValue>&) { return JavaValue(); });
        ASSERT_TRUE(p);
    }
    for (int round = 0; round < 100 && engine::java::JavaProxy::LiveCount() > before; ++round) {
        JavaCall::CallStatic("java/lang/System", "gc", "()V");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LE(engine::java::JavaProxy::LiveCount(), before);
}
