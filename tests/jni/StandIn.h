#pragma once
// The JNI tests' view of the Java SDK stand-in (java/, com.elementlines.sdk.ElementSdk): its journal of
// calls, its settings and its firing of the kept listeners from new Java threads.
#include <cstdint>
#include <string>
#include <vector>

class StandIn {
public:
    static constexpr const char* Class = "com/elementlines/sdk/ElementSdk";

    static void Reset();
    static std::vector<std::string> Journal();
    static std::string LastCall();
    static void ClearJournal();
    static void SetConfig(const std::string& key, const std::string& value);
    static void SetChannel(const std::string& channel);
    static void SetReady(bool ready);
    static void SetAutoInit(bool value);
    static void SetFactoryNull(bool value);
    static void SetFactoryThrows(bool value);
    static void ThrowOnNext(const std::string& method);
    static bool HasListener(const std::string& slot);
    // How the stand-in answers ad requests (play, noreward, fail, never) and after how long; false for
    // an unknown answer.
    static bool SetAdAnswer(const std::string& answer, int64_t delayMs);
    static std::string AdAnswer();

    // Each calls the listener kept under `slot` on a new Java thread and waits; empty text, or the failure.
    static std::string Fire(const std::string& slot, const std::string& method);
    static std::string FireIntText(const std::string& slot, const std::string& method, int code,
                                   const std::string& msg);
    static std::string FireBoolText(const std::string& slot, const std::string& method, bool flag,
                                    const std::string& text);
    static std::string FireBoolTextText(const std::string& slot, const std::string& method, bool flag,
                                        const std::string& a, const std::string& b);
    static std::string FireTextBool(const std::string& slot, const std::string& method, const std::string& text,
                                    bool flag);
    static std::string FireReward(const std::string& msg, int code, bool isReward);
};
