/*
 * Stands in for the native SDK in tests. Each overridden operation first passes its name and
 * arguments to Trace, which stores them as one line of text; the test then reads or clears those
 * lines. Answers come from public fields that the test fills in beforehand. Results do not come by
 * themselves: the test sends them with the Deliver functions, which call straight into
 * ORXSDKCallback, if wanted from another thread through FromThread. A mutex guards the list of
 * calls, but not the scripted fields.
 */
#include "ScriptedNativeInterface.h"

#include <locale>
#include <sstream>
#include <thread>

#include "sdk/ORXSDKCallback.h"
#include "sdk/ORXUtils.h"

// Joins the arguments with a comma and a space: showRewardAd with RV_Get_Revive and -1 gives
// "showRewardAd(RV_Get_Revive, -1)", and an operation without arguments gives empty brackets, as
// in "Init()".
void ScriptedNativeInterface::Trace(std::string_view op, std::initializer_list<ORXNativeTraceArg> args) {
    std::string line(op);
    line += "(";
    bool first = true;
    for (const ORXNativeTraceArg& arg : args) {
        if (!first) line += ", ";
        line += arg.ToText();
        first = false;
    }
    line += ")";
    // The line is built before the lock is taken, so the lock covers only the change to the shared
    // list.
    std::lock_guard lock(mLock);
    mCalls.push_back(std::move(line));
}

// Returns a copy made under the lock, so a caller can go through it while new calls are being
// recorded.
std::vector<std::string> ScriptedNativeInterface::Calls() const {
    std::lock_guard lock(mLock);
    return mCalls;
}

// Works on the copy from Calls() and must not take mLock itself: the mutex is not recursive, and
// locking it twice on one thread is undefined. An empty prefix matches every call.
std::vector<std::string> ScriptedNativeInterface::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// Gives an empty text when nothing has been recorded.
std::string ScriptedNativeInterface::LastCall() const {
    std::lock_guard lock(mLock);
    return mCalls.empty() ? std::string() : mCalls.back();
}

void ScriptedNativeInterface::ClearCalls() {
    std::lock_guard lock(mLock);
    mCalls.clear();
}

void ScriptedNativeInterface::DeliverInitSuccess() { ORXSDKCallback::OnInitSuccess(); }
void ScriptedNativeInterface::DeliverInitFail() { ORXSDKCallback::OnInitFail(); }
void ScriptedNativeInterface::DeliverPause() { ORXSDKCallback::OnPause(); }
void ScriptedNativeInterface::DeliverResume() { ORXSDKCallback::OnResume(); }
void ScriptedNativeInterface::DeliverInterstitialClosed() { ORXSDKCallback::OnInterstitialClosed(); }
void ScriptedNativeInterface::DeliverInterstitialShowFail(int code) {
    ORXSDKCallback::OnInterstitialShowFail(code, "show failed");
}
void ScriptedNativeInterface::DeliverReward(bool isReward) {
    ORXSDKCallback::OnReward("reward", 0, isReward);
}
void ScriptedNativeInterface::DeliverRewardShowFail() { ORXSDKCallback::OnRewardShowFail(1, "show failed"); }
void ScriptedNativeInterface::DeliverRewardClosed() { ORXSDKCallback::OnRewardClosed(); }
void ScriptedNativeInterface::DeliverCommon(int code, const std::string& msg) {
    ORXSDKCallback::OnCommonCall(code, msg);
}
// The one report with an answer: the callback's result is handed back to the test.
bool ScriptedNativeInterface::DeliverFunctionSwitch(const std::string& key, bool value) {
    return ORXSDKCallback::OnFunctionSwitchResult(key, value);
}
// Joins before returning, so whatever the report did on its thread is finished when the test goes
// on. An exception that escapes the report would end the process.
void ScriptedNativeInterface::FromThread(const std::function<void()>& report) { std::thread(report).join(); }

// A key without a remote text gives the default; otherwise the text is parsed as an integer.
int ScriptedNativeInterface::GetConfigInt(const std::string& _key, int _default) {
    Trace("GetConfigInt", {_key, _default});
    int value = _default;
    if (auto it = remoteValues.find(_key); it != remoteValues.end()) ORXUtils::TryParseInt32(it->second, value);
    return value;
}
// Once a remote text exists the default no longer counts: only "true" and "1" mean true, so "True"
// or "yes" gives false even with a default of true.
bool ScriptedNativeInterface::GetConfigBool(const std::string& _key, bool _default) {
    Trace("GetConfigBool", {_key, _default});
    auto it = remoteValues.find(_key);
    if (it == remoteValues.end()) return _default;
    return it->second == "true" || it->second == "1";
}
// An empty remote text still counts as found and is returned in place of the default.
std::string ScriptedNativeInterface::GetConfigString(const std::string& _key, const std::string& _default) {
    Trace("GetConfigString", {_key, _default});
    auto it = remoteValues.find(_key);
    return it != remoteValues.end() ? it->second : _default;
}
// The three readiness answers are false until the test sets their fields.
bool ScriptedNativeInterface::isRewardAdReady() {
    Trace("isRewardAdReady", {});
    return rewardReady;
}
bool ScriptedNativeInterface::isInterstitialAdReady() {
    Trace("isInterstitialAdReady", {});
    return interstitialReady;
}
bool ScriptedNativeInterface::IsReadyNativeAd() {
    Trace("IsReadyNativeAd", {});
    return nativeReady;
}
std::string ScriptedNativeInterface::GetChannel() {
    Trace("GetChannel", {});
    return channel;
}
// Records the call, then hands the callback to the base with a qualified call; an unqualified one
// would call this override again without end.
void ScriptedNativeInterface::Init(std::function<void()> cb) {
    Trace("Init", {});
    ORXNativeInterface::Init(std::move(cb));
}
void ScriptedNativeInterface::SetGameFocusListener(std::function<void(bool)> a) {
    Trace("SetGameFocusListener", {});
    ORXNativeInterface::SetGameFocusListener(std::move(a));
}
void ScriptedNativeInterface::SetRewardClickListener(std::function<void()> a) {
    Trace("SetRewardClickListener", {});
    ORXNativeInterface::SetRewardClickListener(std::move(a));
}
// Only records the request. The ad stays open until the test delivers a reward, a close or a
// failure.
void ScriptedNativeInterface::showRewardAd(const std::string& _adPos, int _itemCount,
                                           const std::map<std::string, std::string>& _extraEvent) {
    Trace("showRewardAd", {_adPos, _itemCount, _extraEvent});
}
void ScriptedNativeInterface::showRewardAd(const std::string& _adPos, int _itemCount) {
    Trace("showRewardAd", {_adPos, _itemCount});
}
void ScriptedNativeInterface::showInterstitialAd() { Trace("showInterstitialAd", {}); }
void ScriptedNativeInterface::showInterstitialAd(const std::string& _adPos, IVADType t) {
    Trace("showInterstitialAd", {_adPos, t});
}
