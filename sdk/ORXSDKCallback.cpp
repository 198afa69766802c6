/*
 * Carries SDK reports to the game's callbacks. The setters store callbacks in one shared, locked
 * set of slots; the On... methods log a report and post a step to the main thread, and that step
 * takes or copies the callback and runs it outside the lock. Ad requests are numbered, so that a
 * late or repeated report can be told from the current request, and each one is watched until it
 * ends or its time runs out. The Run... methods complete a request directly on the calling thread,
 * without the queue.
 */
#include "sdk/ORXSDKCallback.h"

#include <any>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/Loom.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXUtils.h"

namespace {

// The lock guards all the fields. It is not recursive, and a game callback often sets the next
// callback, so a callback must be moved or copied out first and run after the lock is released.
struct Slots {
    std::mutex lock;
    ORXSDKCallback::InitCallback mInitCallback;
    ORXSDKCallback::GameFocusCallback mGameFocusCallback;
    ORXSDKCallback::UserSourceCallback mUserSourceCallback;
    ORXSDKCallback::UserSourceCampaignCallback mUserSourceCampaignCallback;
    ORXSDKCallback::FunctionSwitchCallback mFunctionSwitchCallback;
    ORXSDKCallback::CommonCallback mCommonCallback;
    ORXSDKCallback::RewardClickCallback mRewardClickCallback;
    // The interstitial requests still waiting for their end, oldest first: the SDK reports on them in
    // the order they were asked, so a report completes the oldest.
    struct Interstitial {
        uint64_t request;
        ORXSDKCallback::InterstitialCallback callback;
    };
    std::deque<Interstitial> interstitials;
    // Incremented before use, so the first request is number 1. The rewarded counter works in the
    // same way, which leaves 0 free to mean that no video is on screen.
    uint64_t interstitialRequest = 0;
    ORXSDKCallback::RewardCallback mRewardCallback;
    ORXSDKCallback::RewardShowFailedCallback mRewardShowFailedCallback;
    // The latest rewarded request, whether it still waits for its result, and the request whose video is
    // on screen (0: none).
    uint64_t rewardRequest = 0;
    bool rewardPending = false;
    uint64_t rewardShown = 0;
    uint64_t rewardClosed = 0;  // the request whose video closed last
};

// Created on first use, so the slots exist even for code that runs during static initialization.
Slots& S() {
    static Slots slots;
    return slots;
}

template <typename F>
void Store(F& slot, F value) {
    std::lock_guard guard(S().lock);
    slot = std::move(value);
}

// Takes a run-once callback out of its slot; the caller runs what it got.
template <typename F>
F Take(F& slot) {
    std::lock_guard guard(S().lock);
    F taken = std::move(slot);
    // Needed because a moved-from std::function is left in an unspecified state; without it, a
    // run-once callback could seem to be still set.
    slot = nullptr;
    return taken;
}

// Copies a callback that stays in its slot.
template <typename F>
F Peek(const F& slot) {
    std::lock_guard guard(S().lock);
    // The copy lets the caller run the callback unlocked, and keeps it alive if it replaces itself
    // in its slot while it runs.
    return slot;
}

template <typename F>
bool Holds(const F& slot) {
    std::lock_guard guard(S().lock);
    return static_cast<bool>(slot);
}

// Runs a game callback, logging whatever it throws.
template <typename F, typename... Args>
void Run(const char* what, const F& callback, Args&&... args) {
    // A report that nobody listens to, or whose callback was already taken, ends here without a
    // trace in the log.
    if (!callback) return;
    try {
        callback(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        engine::Log::Format(engine::LogLevel::Error, "ORXSDKCallback: the ", what,
                            " callback failed: ", e.what());
    } catch (...) {
        engine::Log::Format(engine::LogLevel::Error, "ORXSDKCallback: the ", what, " callback failed");
    }
}

std::string BoolText(bool value) { return value ? "true" : "false"; }

class ORXSDKCallbackReset : public engine::EngineSystem {
public:
    void OnReset() override { ORXSDKCallback::Clear(); }
};
// The initializer registers the reset system during static initialization; the constant exists
// only to make that happen.
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<ORXSDKCallbackReset>());
    return true;
}();

}  // namespace

void ORXSDKCallback::SetInitCallback(InitCallback callback) { Store(S().mInitCallback, std::move(callback)); }
void ORXSDKCallback::SetGameFocusCallback(GameFocusCallback callback) {
    Store(S().mGameFocusCallback, std::move(callback));
}
void ORXSDKCallback::SetORXUserSourceCallback(UserSourceCallback callback) {
    Store(S().mUserSourceCallback, std::move(callback));
}
void ORXSDKCallback::SetORXUserSourceCallback(UserSourceCampaignCallback callback) {
    Store(S().mUserSourceCampaignCallback, std::move(callback));
}
void ORXSDKCallback::SetFunctionSwitchCalllback(FunctionSwitchCallback callback) {
    Store(S().mFunctionSwitchCallback, std::move(callback));
}
void ORXSDKCallback::SetORXCommonCallback(CommonCallback callback) {
    Store(S().mCommonCallback, std::move(callback));
}
void ORXSDKCallback::SetRewardClickCallback(RewardClickCallback callback) {
    Store(S().mRewardClickCallback, std::move(callback));
}
void ORXSDKCallback::SetInterstitialCallback(InterstitialCallback callback) {
    uint64_t request;
    {
        std::lock_guard guard(S().lock);
        request = ++S().interstitialRequest;
        // A request without a callback is queued too. Reports complete the oldest entry, so
        // leaving one out would make its report end somebody else's request.
        S().interstitials.push_back({request, std::move(callback)});
    }
    // Called once the guard's block has ended, since the watching steps take the same lock.
    WatchInterstitial(request);
}
void ORXSDKCallback::SetRewardCallbacks(RewardCallback rewardCallback,
                                        RewardShowFailedCallback showFailedCallback) {
    uint64_t request;
    {
        std::lock_guard guard(S().lock);
        // A new request replaces the former pair without running it. If request 1 is still pending
        // when request 2 arrives, reports and watch steps for 1 no longer match the latest number
        // and do nothing.
        S().mRewardCallback = std::move(rewardCallback);
        S().mRewardShowFailedCallback = std::move(showFailedCallback);
        request = ++S().rewardRequest;
        S().rewardPending = true;
    }
    WatchReward(request);
}

bool ORXSDKCallback::RewardPending() {
    std::lock_guard guard(S().lock);
    return S().rewardPending;
}

bool ORXSDKCallback::HasInitCallback() { return Holds(S().mInitCallback); }
bool ORXSDKCallback::HasInterstitialCallback() {
    std::lock_guard guard(S().lock);
    return !S().interstitials.empty();
}
bool ORXSDKCallback::HasRewardCallback() { return Holds(S().mRewardCallback); }
bool ORXSDKCallback::HasRewardShowFailedCallback() { return Holds(S().mRewardShowFailedCallback); }
bool ORXSDKCallback::HasCommonCallback() { return Holds(S().mCommonCallback); }

// Drops the callbacks and the pending state but keeps the two request counters. A step queued for
// request 3 before the reset therefore cannot match the next request, which is number 4.
void ORXSDKCallback::Clear() {
    std::lock_guard guard(S().lock);
    S().mInitCallback = nullptr;
    S().mGameFocusCallback = nullptr;
    S().mUserSourceCallback = nullptr;
    S().mUserSourceCampaignCallback = nullptr;
    S().mFunctionSwitchCallback = nullptr;
    S().mCommonCallback = nullptr;
    S().mRewardClickCallback = nullptr;
    S().interstitials.clear();
    S().mRewardCallback = nullptr;
    S().mRewardShowFailedCallback = nullptr;
    S().rewardPending = false;
    S().rewardShown = 0;
    S().rewardClosed = 0;
}

// Adapts a step without parameters to the queue, which passes a std::any that is ignored here.
void ORXSDKCallback::PostToMainThread(std::function<void()> step) {
    Loom::QueueOnMainThread([step = std::move(step)](const std::any&) { step(); }, std::any());
}

void ORXSDKCallback::RunInitCallback() { Run("init", Take(S().mInitCallback)); }
void ORXSDKCallback::RunInterstitialCallback() {
    InterstitialCallback callback;
    {
        std::lock_guard guard(S().lock);
        // Nothing is waiting when the request has already timed out or the slots were cleared; the
        // report is then ignored.
        if (S().interstitials.empty()) return;
        callback = std::move(S().interstitials.front().callback);
        S().interstitials.pop_front();
    }
    Run("interstitial", callback);
}

void ORXSDKCallback::OnInitSuccess() {
    ORXDebugger::LogDebug(InitSuccessLine);
    PostToMainThread(&RunInitCallback);
}

// Failure runs the same callback as success, so start-up goes on in both cases. The first report
// empties the slot, and a second one finds nothing to run.
void ORXSDKCallback::OnInitFail() {
    ORXDebugger::LogDebug(InitFailLine);
    PostToMainThread(&RunInitCallback);
}

void ORXSDKCallback::OnPause() {
    ORXDebugger::LogDebug(PauseLine);
    // The listener is looked up when the step runs, not when the report arrives, so a listener
    // replaced in between gets the call in its new form.
    PostToMainThread([] { Run("focus", Peek(S().mGameFocusCallback), false); });
}

void ORXSDKCallback::OnResume() {
    ORXDebugger::LogDebug(ResumeLine);
    PostToMainThread([] { Run("focus", Peek(S().mGameFocusCallback), true); });
}

void ORXSDKCallback::OnInterstitialClosed() {
    ORXDebugger::LogDebug(InterClosedLine);
    PostToMainThread(&RunInterstitialCallback);
}

// Chooses only the text for the log; a code that is neither of the two named ones counts as a real
// failure.
std::string_view ORXSDKCallback::InterstitialShowFailLine(int code) {
    switch (code) {
        case static_cast<int>(AdShowFailCodeType::AdIsReadyCannotShow):
            return InterReadyCannotShowLine;
        case static_cast<int>(AdShowFailCodeType::AdIsNotReady):
            return InterNotReadyLine;
        default:
            return InterRealFailLine;
    }
}

// Completes the request exactly as a close does: the callback takes no arguments, so the game
// resumes without learning that the ad failed.
void ORXSDKCallback::OnInterstitialShowFail(int code, std::string_view /*msg*/) {
    ORXDebugger::LogDebug(InterShowFailLine);
    ORXDebugger::LogDebug(InterstitialShowFailLine(code));
    PostToMainThread(&RunInterstitialCallback);
}

namespace {
using RewardPair = std::pair<ORXSDKCallback::RewardCallback, ORXSDKCallback::RewardShowFailedCallback>;

// Takes both rewarded slots when `request` is the latest request and still waits for its result: a
// request completes once, by whichever result comes first, and never by a report of another request.
RewardPair TakeRewardPair(uint64_t request) {
    std::lock_guard guard(S().lock);
    // The empty pair makes Run do nothing, so callers need no check of their own.
    if (request != S().rewardRequest || !S().rewardPending) return {};
    auto pair = std::make_pair(std::move(S().mRewardCallback), std::move(S().mRewardShowFailedCallback));
    S().mRewardCallback = nullptr;
    S().mRewardShowFailedCallback = nullptr;
    // Cleared under the same lock as the slots: of two results that race, the second finds no
    // pending request. The caller runs one callback of the pair and the other is discarded.
    S().rewardPending = false;
    return pair;
}

uint64_t LatestRewardRequest() {
    std::lock_guard guard(S().lock);
    return S().rewardRequest;
}

// The request a reward or close report belongs to: the one on screen, else the latest. A reward keeps it
// bound until its close follows (unless its video closed already); a close ends it.
uint64_t BindRewardReport(bool closes) {
    std::lock_guard guard(S().lock);
    // Prefers the video on screen to the latest request. If video 1 is showing when request 2 is
    // made, a reward report still binds to 1, and TakeRewardPair then refuses it instead of paying
    // out request 2.
    uint64_t request = S().rewardShown ? S().rewardShown : S().rewardRequest;
    if (closes) {
        S().rewardShown = 0;
        S().rewardClosed = request;
    } else {
        // Handles a reward that arrives after its close. With request 1 closed, rewardClosed is 1
        // and the late reward also resolves to 1, so nothing is bound; binding it again would tie
        // the reports of request 2 to a finished video.
        S().rewardShown = request == S().rewardClosed ? 0 : request;
    }
    return request;
}

bool RewardWaiting(uint64_t request) {
    std::lock_guard guard(S().lock);
    return request == S().rewardRequest && S().rewardPending;
}

void CompleteReward(uint64_t request, bool isReward) {
    Run("reward", TakeRewardPair(request).first, isReward);
}

// Runs once per frame after a close, until the request has its result or the grace is over.
void AwaitRewardAfterClose(uint64_t request, double deadline) {
    // The result came during the grace, or a newer request took over; either way this chain of
    // steps ends.
    if (!RewardWaiting(request)) return;
    // Unscaled time, so slowing or stopping the game's time does not lengthen the wait.
    if (engine::Time::unscaledTimeAsDouble() >= deadline) {
        ORXDebugger::LogDebug(ORXSDKCallback::RewardClosedNoResultLine);
        CompleteReward(request, false);
        return;
    }
    // Queues itself again with the same deadline, so the grace is counted from the close and not
    // from the latest step.
    Loom::QueueOnMainThread(
        [request, deadline](const std::any&) { AwaitRewardAfterClose(request, deadline); }, std::any());
}
}  // namespace

namespace {
// Runs `check(request, deadline)` on the main thread at every frame until it answers false.
void EveryFrame(uint64_t request, double deadline, bool (*check)(uint64_t, double)) {
    Loom::QueueOnMainThread(
        [request, deadline, check](const std::any&) {
            // Queues the next step only while the check answers true, so a check must answer false
            // once its request has ended or the chain would never stop.
            if (check(request, deadline)) EveryFrame(request, deadline, check);
        },
        std::any());
}

bool InterstitialWaiting(uint64_t request) {
    std::lock_guard guard(S().lock);
    for (const auto& waiting : S().interstitials)
        if (waiting.request == request) return true;
    return false;
}

// Takes the interstitial `request` out of the waiting ones: null when it has ended already, else its
// callback (one that does nothing when the request came without one).
ORXSDKCallback::InterstitialCallback TakeInterstitial(uint64_t request) {
    std::lock_guard guard(S().lock);
    auto& all = S().interstitials;
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it->request != request) continue;
        // Moved out before erase, which destroys the entry.
        auto callback = std::move(it->callback);
        all.erase(it);
        return callback ? callback : [] {};
    }
    return nullptr;
}

// Answers whether to keep watching: true while the request waits and its deadline is ahead, false
// once it has ended or has been ended here.
bool AwaitInterstitial(uint64_t request, double deadline) {
    if (!InterstitialWaiting(request)) return false;
    if (engine::Time::unscaledTimeAsDouble() < deadline) return true;
    // Checked again because the lock was released after InterstitialWaiting, and a report may have
    // completed the request since then. It is taken by number, so other waiting requests keep
    // their places.
    if (auto callback = TakeInterstitial(request)) {
        engine::Log::Warning(std::string(ORXSDKCallback::InterTimeoutLine));
        Run("interstitial", callback);
    }
    return false;
}

bool AwaitRewardResult(uint64_t request, double deadline) {
    if (!RewardWaiting(request)) return false;
    if (engine::Time::unscaledTimeAsDouble() < deadline) return true;
    engine::Log::Warning(std::string(ORXSDKCallback::RewardTimeoutLine));
    {
        std::lock_guard guard(S().lock);
        // Cleared only if it still names this request. The block around it releases the lock
        // before CompleteReward, which takes it again.
        if (S().rewardShown == request) S().rewardShown = 0;  // its video's reports no longer bind
    }
    // A timeout counts as not earned and runs the reward callback, not the show-failed one.
    CompleteReward(request, false);
    return false;
}
}  // namespace

void ORXSDKCallback::WatchInterstitial(uint64_t request) {
    PostToMainThread([request] {
        // The deadline is worked out inside the posted step, so the clock is read on the main
        // thread and the allowed time starts there.
        EveryFrame(request, engine::Time::unscaledTimeAsDouble() + AdTimeoutSeconds, &AwaitInterstitial);
    });
}

void ORXSDKCallback::WatchReward(uint64_t request) {
    PostToMainThread([request] {
        EveryFrame(request, engine::Time::unscaledTimeAsDouble() + AdTimeoutSeconds, &AwaitRewardResult);
    });
}

bool ORXSDKCallback::IsHandledCommonCode(CommonCallbackCode code) {
    return code == CommonCallbackCode::FirebaseOnlineParamGet_Succ ||
           code == CommonCallbackCode::FirebaseOnlineParamGet_Failed;
}

// Resolves the request number at the call and completes it at once on this thread; with nothing
// pending, it does nothing.
void ORXSDKCallback::RunRewardCallback(bool isReward) { CompleteReward(LatestRewardRequest(), isReward); }
void ORXSDKCallback::RunRewardShowFailedCallback() {
    Run("reward show-failed", TakeRewardPair(LatestRewardRequest()).second);
}

void ORXSDKCallback::OnRewardShow() {
    ORXDebugger::LogDebug(RewardShowLine);
    std::lock_guard guard(S().lock);
    // Recorded directly and not through the queue, so that a reward or close report that follows
    // at once already finds the video bound.
    S().rewardShown = S().rewardRequest;
}

void ORXSDKCallback::OnReward(std::string_view msg, int code, bool isReward) {
    std::string line(RewardPrefix);
    line.append(msg)
        .append(Separator)
        .append(std::to_string(code))
        .append(Separator)
        .append(BoolText(isReward));
    ORXDebugger::LogDebug(line);
    // Bound on arrival: by the time the posted step runs, the game may have made a new request,
    // and the reward would then go to the wrong one.
    uint64_t request = BindRewardReport(false);
    PostToMainThread([request, isReward] { CompleteReward(request, isReward); });
}

void ORXSDKCallback::OnRewardShowFail(int code, std::string_view msg) {
    std::string line(RewardShowFailPrefix);
    line.append(std::to_string(code)).append(Separator).append(msg);
    ORXDebugger::LogDebug(line);
    uint64_t request;
    {
        std::lock_guard guard(S().lock);
        // A video that failed to show has no binding of its own, so the failure goes to the latest
        // request. An earlier video that is still on screen keeps its binding.
        request = S().rewardRequest;
        if (S().rewardShown == request) S().rewardShown = 0;
    }
    PostToMainThread([request] { Run("reward show-failed", TakeRewardPair(request).second); });
}

void ORXSDKCallback::OnRewardClosed() {
    ORXDebugger::LogDebug(RewardClosedLine);
    uint64_t request = BindRewardReport(true);
    // The close alone does not decide the result, since the reward report may come after it. The
    // request gets the grace period first and only then completes as not earned.
    PostToMainThread([request] {
        AwaitRewardAfterClose(request, engine::Time::unscaledTimeAsDouble() + RewardGraceSeconds);
    });
}

void ORXSDKCallback::OnRewardClicked() {
    ORXDebugger::LogDebug(RewardClickedLine);
    // Copied and not taken, so the listener hears later clicks too.
    PostToMainThread([] { Run("reward click", Peek(S().mRewardClickCallback)); });
}

void ORXSDKCallback::OnCommonCall(int _code, std::string_view _msg) {
    std::string line(CommonPrefix);
    line.append(std::to_string(_code)).append(Separator).append(_msg);
    ORXDebugger::LogDebug(line);
    // The message is copied into the step because the view may refer to text that is gone when the
    // step runs.
    PostToMainThread([code = _code, msg = std::string(_msg)] {
        const auto typed = static_cast<CommonCallbackCode>(code);
        // Kept for the next report until a code that it handles arrives.
        Run("common", IsHandledCommonCode(typed) ? Take(S().mCommonCallback) : Peek(S().mCommonCallback),
            typed, msg);
    });
}

void ORXSDKCallback::OnUserSourceResult(bool _isOrganic, std::string_view _userSource) {
    std::string line(UserSourcePrefix);
    line.append(BoolText(_isOrganic)).append(Separator).append(_userSource);
    ORXDebugger::LogDebug(line);
    PostToMainThread([organic = _isOrganic, source = std::string(_userSource)] {
        // Taken, so only the first result reaches the game. This slot is separate from the one
        // with a campaign name: each overload serves its own listener and leaves the other's
        // waiting.
        Run("user source", Take(S().mUserSourceCallback), organic, source);
    });
}

void ORXSDKCallback::OnUserSourceResult(bool _isOrganic, std::string_view _userSource,
                                        std::string_view campaignName) {
    std::string line(UserSourcePrefix);
    line.append(BoolText(_isOrganic))
        .append(Separator)
        .append(_userSource)
        .append(Separator)
        .append(campaignName);
    ORXDebugger::LogDebug(line);
    PostToMainThread(
        [organic = _isOrganic, source = std::string(_userSource), campaign = std::string(campaignName)] {
            Run("user source", Take(S().mUserSourceCampaignCallback), organic, source, campaign);
        });
}

// Answers whether the key was recognised. True means that the call was queued, not that a listener
// was set or has run; an unknown key is logged and goes no further.
bool ORXSDKCallback::OnFunctionSwitchResult(std::string_view _functionKey, bool _functionSwitch) {
    FunctionType key{};
    if (!ORXUtils::TryParseEnum(_functionKey, key)) {
        engine::Log::Format(engine::LogLevel::Error, "ORXSDKCallback: unknown function switch \"",
                            _functionKey, "\"");
        return false;
    }
    PostToMainThread(
        [key, on = _functionSwitch] { Run("function switch", Peek(S().mFunctionSwitchCallback), key, on); });
    return true;
}
