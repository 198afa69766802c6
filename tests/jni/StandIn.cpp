/*
 * Each method becomes a static call on the Java class named by Class, found by method name and JNI
 * signature, so both strings and the order of the arguments must match the Java side. Settings go
 * through Static, which drops the result, and the Fire methods go through FireResult, which folds
 * every outcome into one text. The queries read the returned value themselves. The state lives on
 * the Java side and is shared by all tests, so a test starts from Reset.
 */
#include "StandIn.h"

#include <sstream>

#include "engine/java/JavaCall.h"

using engine::java::JavaCall;
using engine::java::JavaValue;

namespace {
JavaValue T(const std::string& s) { return JavaValue::Text(s); }
// The arguments are taken by value so that callers can pass a braced list; the default serves
// methods without parameters.
void Static(const char* method, const char* sig, std::vector<JavaValue> args = {}) {
    JavaCall::CallStatic(StandIn::Class, method, sig, args);
}
// Two kinds of failure share the result: the call's own error, and the text the Java method
// returns. Empty text means neither occurred, which is why tests compare with "".
std::string FireResult(const char* method, const char* sig, std::vector<JavaValue> args) {
    auto r = JavaCall::CallStatic(StandIn::Class, method, sig, args);
    if (!r.ok) return r.error;
    return r.value.text.value_or("");
}
}  // namespace

void StandIn::Reset() { Static("reset", "()V"); }

// The journal arrives as one text and is split at line breaks: "a\nb\n" gives two entries, with no
// empty one after the last break. No text gives an empty list.
std::vector<std::string> StandIn::Journal() {
    auto r = JavaCall::CallStatic(Class, "journalText", "()Ljava/lang/String;");
    std::vector<std::string> lines;
    std::istringstream in(r.value.text.value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Fetches and splits the whole journal on each call; the empty check is needed because back() on
// an empty vector is undefined.
std::string StandIn::LastCall() {
    auto lines = Journal();
    return lines.empty() ? std::string() : lines.back();
}

void StandIn::ClearJournal() { Static("clearJournal", "()V"); }
void StandIn::SetConfig(const std::string& key, const std::string& value) {
    Static("setConfig", "(Ljava/lang/String;Ljava/lang/String;)V", {T(key), T(value)});
}
void StandIn::SetChannel(const std::string& channel) {
    Static("setChannel", "(Ljava/lang/String;)V", {T(channel)});
}
void StandIn::SetAutoInit(bool value) { Static("setAutoInit", "(Z)V", {JavaValue::Bool(value)}); }
void StandIn::SetReady(bool ready) { Static("setReady", "(Z)V", {JavaValue::Bool(ready)}); }
void StandIn::SetFactoryNull(bool value) { Static("setFactoryNull", "(Z)V", {JavaValue::Bool(value)}); }
void StandIn::SetFactoryThrows(bool value) { Static("setFactoryThrows", "(Z)V", {JavaValue::Bool(value)}); }
void StandIn::ThrowOnNext(const std::string& method) { Static("throwOnNext", "(Ljava/lang/String;)V", {T(method)}); }
bool StandIn::HasListener(const std::string& slot) {
    std::vector<JavaValue> args{T(slot)};
    return JavaCall::CallStatic(Class, "hasListener", "(Ljava/lang/String;)Z", args).value.b;
}

std::string StandIn::Fire(const std::string& slot, const std::string& method) {
    return FireResult("fire0", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {T(slot), T(method)});
}
std::string StandIn::FireIntText(const std::string& slot, const std::string& method, int code,
                                 const std::string& msg) {
    return FireResult("fireIntText", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)Ljava/lang/String;",
                      {T(slot), T(method), JavaValue::Int(code), T(msg)});
}
std::string StandIn::FireBoolText(const std::string& slot, const std::string& method, bool flag,
                                  const std::string& text) {
    return FireResult("fireBoolText", "(Ljava/lang/String;Ljava/lang/String;ZLjava/lang/String;)Ljava/lang/String;",
                      {T(slot), T(method), JavaValue::Bool(flag), T(text)});
}
std::string StandIn::FireBoolTextText(const std::string& slot, const std::string& method, bool flag,
                                      const std::string& a, const std::string& b) {
    return FireResult(
        "fireBoolTextText",
        "(Ljava/lang/String;Ljava/lang/String;ZLjava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
        {T(slot), T(method), JavaValue::Bool(flag), T(a), T(b)});
}
// Here the text comes before the flag, the reverse of FireBoolText, and the signature's last two
// parameters follow that order.
std::string StandIn::FireTextBool(const std::string& slot, const std::string& method, const std::string& text,
                                  bool flag) {
    return FireResult("fireTextBool", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)Ljava/lang/String;",
                      {T(slot), T(method), T(text), JavaValue::Bool(flag)});
}
// Takes no slot or method name, unlike the other Fire methods: the Java method is given just the
// reward's own values.
std::string StandIn::FireReward(const std::string& msg, int code, bool isReward) {
    return FireResult("fireReward", "(Ljava/lang/String;IZ)Ljava/lang/String;",
                      {T(msg), JavaValue::Int(code), JavaValue::Bool(isReward)});
}

bool StandIn::SetAdAnswer(const std::string& answer, int64_t delayMs) {
    // J in the signature is Java's 64-bit long, so the delay has to be passed as Long, not Int.
    auto r = JavaCall::CallStatic(Class, "setAdAnswer", "(Ljava/lang/String;J)Z",
                                  std::vector<JavaValue>{T(answer), JavaValue::Long(delayMs)});
    // True needs both a call that went through and an answer the Java side accepted.
    return r.ok && r.value.b;
}

std::string StandIn::AdAnswer() {
    auto r = JavaCall::CallStatic(Class, "adAnswer", "()Ljava/lang/String;");
    return r.value.text.value_or("");
}
