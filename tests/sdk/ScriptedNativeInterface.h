#pragma once
// A scripted native back-end for tests, on the no-device back-end: records every call with its arguments
// as one text line ("showInterstitialAd(IV_Back, 1)") through the base's trace hook, answers configuration reads from a table of remote values (else the
// default it was handed), and delivers the SDK's reports - init, focus, ad results, common codes, switches
// - on the calling thread or from a real std::thread.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/ORXNativeInterfaceDefault.h"

class ScriptedNativeInterface : public ORXNativeInterfaceDefault {
public:
    // ---- Script ----
    std::map<std::string, std::string> remoteValues;  // key -> remote text
    std::string channel;
    bool rewardReady = false, interstitialReady = false, nativeReady = false;

    std::vector<std::string> Calls() const;
    // The calls whose text starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    std::string LastCall() const;
    void ClearCalls();

    // ---- Reports, as the Java SDK would send them ----
    static void DeliverInitSuccess();
    static void DeliverInitFail();
    static void DeliverPause();
    static void DeliverResume();
    static void DeliverInterstitialClosed();
    static void DeliverInterstitialShowFail(int code);
    static void DeliverReward(bool isReward);
    static void DeliverRewardShowFail();
    static void DeliverRewardClosed();
    static void DeliverCommon(int code, const std::string& msg);
    static bool DeliverFunctionSwitch(const std::string& key, bool value);
    // Runs `report` on a new thread and waits for it.
    static void FromThread(const std::function<void()>& report);

    // ---- The answers that differ from the no-device back-end (every call is recorded through Trace) ----
    int GetConfigInt(const std::string& _key, int _default) override;
    bool GetConfigBool(const std::string& _key, bool _default) override;
    std::string GetConfigString(const std::string& _key, const std::string& _default) override;
    bool isRewardAdReady() override;
    bool isInterstitialAdReady() override;
    bool IsReadyNativeAd() override;
    std::string GetChannel() override;
    // The base behaviour: the callbacks are parked until the test delivers a report.
    void Init(std::function<void()> _initCallback) override;
    void SetGameFocusListener(std::function<void(bool)> _gameFocusAction) override;
    void SetRewardClickListener(std::function<void()> _rewardClickAction) override;
    // Ads are not completed at once: the test delivers the result.
    void showRewardAd(const std::string& _adPos, int _itemCount,
                      const std::map<std::string, std::string>& _extraEvent) override;
    void showRewardAd(const std::string& _adPos, int _itemCount) override;
    void showInterstitialAd() override;
    void showInterstitialAd(const std::string& _adPos, IVADType _IvType) override;

protected:
    void Trace(std::string_view op, std::initializer_list<ORXNativeTraceArg> args) override;

private:
    mutable std::mutex mLock;
    std::vector<std::string> mCalls;
};
