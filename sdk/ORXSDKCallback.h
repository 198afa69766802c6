#pragma once
// The pending callbacks of the SDK bridge and the reports that run them. The game's completion callbacks
// and listeners wait in ten slots; the SDK's reports (delivered by the Java listeners of the Android
// back-end, or by a test) run them. Every report only writes its debug line on the reporting thread and
// hops to the main thread through the main-thread queue, where its slot is read and its callback runs, so
// no game state is touched off the main thread.
//
// Rewarded videos: every request gets a number, and each report is tied, when it arrives, to the request
// it belongs to (the one whose video is on screen, else the latest). A report of an earlier request never
// completes a later one. A close without a result waits a short grace (unscaled time) for a reward that
// follows it, then completes the request as not earned, so the game never waits for a closed video.
//
// Interstitials: requests wait in the order asked, and each close or show failure ends the oldest, so a
// late report of an earlier interstitial runs that one's continuation. Every interstitial and rewarded
// request also has a safety time-out (AdTimeoutSeconds, unscaled time): one the SDK never ends is ended
// as not shown / not earned with one warning line.
//
// Slots are shared between threads and guarded by one lock, never held while a callback runs. A run-once
// slot is taken out under the lock before its callback runs, so two racing reports run it once. A
// callback that throws is logged and counts as run; nothing is thrown back to the reporter.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "sdk/ORXSDKEnums.h"

class ORXSDKCallback {
public:
    using InitCallback = std::function<void()>;
    using GameFocusCallback = std::function<void(bool)>;
    using UserSourceCallback = std::function<void(bool, const std::string&)>;
    using UserSourceCampaignCallback = std::function<void(bool, const std::string&, const std::string&)>;
    using FunctionSwitchCallback = std::function<void(FunctionType, bool)>;
    using CommonCallback = std::function<void(CommonCallbackCode, const std::string&)>;
    using RewardClickCallback = std::function<void()>;
    using InterstitialCallback = std::function<void()>;
    using RewardCallback = std::function<void(bool)>;
    using RewardShowFailedCallback = std::function<void()>;

    // Debug lines of the reports.
    static constexpr std::string_view InitSuccessLine = "SDK init success";
    static constexpr std::string_view InitFailLine = "SDK init failed";
    static constexpr std::string_view PauseLine = "SDK game pause";
    static constexpr std::string_view ResumeLine = "SDK game resume";
    static constexpr std::string_view InterClosedLine = "Interstitial ad closed";
    static constexpr std::string_view InterShowFailLine = "Interstitial ad show failed";
    static constexpr std::string_view InterReadyCannotShowLine = "Interstitial ad is ready but cannot show";
    static constexpr std::string_view InterNotReadyLine = "Interstitial ad is not ready";
    static constexpr std::string_view InterRealFailLine = "Interstitial ad failed to show";
    static constexpr std::string_view RewardPrefix = "Reward ad result: ";
    static constexpr std::string_view RewardShowFailPrefix = "Reward ad show failed: ";
    static constexpr std::string_view RewardClosedLine = "Reward ad closed";
    static constexpr std::string_view RewardClosedNoResultLine =
        "Reward ad closed without a result: not earned";
    static constexpr std::string_view RewardClickedLine = "Reward ad clicked";
    static constexpr std::string_view CommonPrefix = "SDK common callback: ";
    static constexpr std::string_view UserSourcePrefix = "SDK user source: ";
    static constexpr std::string_view Separator = " | ";
    static constexpr std::string_view RewardShowLine = "Reward ad shown";
    static constexpr std::string_view InterTimeoutLine =
        "Interstitial ad: no report from the SDK in time; completed as not shown";
    static constexpr std::string_view RewardTimeoutLine =
        "Reward ad: no result from the SDK in time; completed as not earned";
    // How long a closed rewarded video may still report its reward, in unscaled seconds.
    static constexpr double RewardGraceSeconds = 1.0;
    // The safety time-out of every interstitial and rewarded request, in unscaled seconds from the
    // request: a request the SDK has not ended by then ends as not shown (interstitial) or not earned
    // (rewarded), with one warning line. Long enough for a full video and its end card.
    static inline double AdTimeoutSeconds = 90.0;

    // Setters of the slots (each replaces what was there).
    static void SetInitCallback(InitCallback callback);
    static void SetGameFocusCallback(GameFocusCallback callback);
    static void SetORXUserSourceCallback(UserSourceCallback callback);
    static void SetORXUserSourceCallback(UserSourceCampaignCallback callback);
    static void SetFunctionSwitchCalllback(FunctionSwitchCallback callback);
    static void SetORXCommonCallback(CommonCallback callback);
    static void SetRewardClickCallback(RewardClickCallback callback);
    // The ad slots: the interstitial requests in the order asked (each report ends the oldest), and one
    // pending pair for a rewarded video. Each request also starts its safety time-out.
    static void SetInterstitialCallback(InterstitialCallback callback);
    static void SetRewardCallbacks(RewardCallback rewardCallback,
                                   RewardShowFailedCallback showFailedCallback);

    // Which slots hold a callback.
    static bool HasInitCallback();
    static bool HasInterstitialCallback();
    static bool HasRewardCallback();
    static bool HasRewardShowFailedCallback();
    static bool HasCommonCallback();

    // Empties every slot (the engine's reset calls this).
    static void Clear();

    // ---- Reports, safe from any thread ----
    // Start-up finished, well or not: the init callback runs once on the main thread.
    static void OnInitSuccess();
    static void OnInitFail();
    // The application paused or resumed: the focus listener hears false or true on the main thread.
    static void OnPause();
    static void OnResume();
    // An interstitial closed, or could not be shown: the oldest waiting request's callback runs once on
    // the main thread.
    static void OnInterstitialClosed();
    static void OnInterstitialShowFail(int code, std::string_view msg);
    // A rewarded video was shown, ended with its reward flag, could not be shown, or closed (without a
    // result it counts as not earned after the grace). The first result completes its request: the reward
    // callback or the show-failed callback runs once on the main thread and both slots are emptied.
    static void OnRewardShow();
    static void OnReward(std::string_view msg, int code, bool isReward);
    static void OnRewardShowFail(int code, std::string_view msg);
    static void OnRewardClosed();
    static void OnRewardClicked();
    // Common, user-source and switch reports: their callbacks run on the main thread too. The common
    // callback stays for later reports until one with a code it handles (IsHandledCommonCode) arrives.
    static void OnCommonCall(int _code, std::string_view _msg);
    static void OnUserSourceResult(bool _isOrganic, std::string_view _userSource);
    static void OnUserSourceResult(bool _isOrganic, std::string_view _userSource,
                                   std::string_view campaignName);
    // The key is a FunctionType name (or number); false, with nothing called, when it names none.
    static bool OnFunctionSwitchResult(std::string_view _functionKey, bool _functionSwitch);

    // ---- Completion steps, run on the calling thread (the reports above post them to the main thread) ----
    // The pending init callback, once.
    static void RunInitCallback();
    // The oldest waiting interstitial request's callback, once.
    static void RunInterstitialCallback();
    // Completes the latest rewarded request: its reward callback with `isReward`; both slots emptied.
    static void RunRewardCallback(bool isReward);
    // Completes the latest rewarded request as not shown: its show-failed callback; both slots emptied.
    static void RunRewardShowFailedCallback();
    // Whether a rewarded request is waiting for its result.
    static bool RewardPending();

    // The common codes that the game's common callback handles: other codes leave it waiting.
    static bool IsHandledCommonCode(CommonCallbackCode code);

    // The line of an interstitial show-failure code.
    static std::string_view InterstitialShowFailLine(int code);

private:
    static void PostToMainThread(std::function<void()> step);
    // Start the safety time-out of a request (checked at every frame on the main thread).
    static void WatchInterstitial(uint64_t request);
    static void WatchReward(uint64_t request);
};
