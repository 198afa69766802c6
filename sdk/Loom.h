#pragma once
// The main-thread queue: hands work from other threads (the SDK's Java threads) to the engine's main
// thread. Producers on any thread queue an action with an argument, at once or after some seconds of game
// time; a Loom component on a persistent object drains both lists once per frame. The lists belong to the
// process, not to the component, so a report can always be queued, even before the component exists or
// while a scene loads; the component must be created on the main thread before the SDK starts
// (Loom::Initialize or Loom::Current).
#include <any>
#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// An action that takes one argument of any kind.
using LoomAction = std::function<void(const std::any&)>;

struct NoDelayedQueueItem {
    LoomAction action;
    std::any param;
};

struct DelayedQueueItem {
    float time = 0;  // due time in scaled game time, seconds
    LoomAction action;
    std::any param;
};

class Loom : public engine::Behaviour {
    ENGINE_TYPE(Loom, engine::Behaviour)
public:
    static constexpr std::string_view ObjectName = "Loom";

    // Cap of concurrently running RunAsync actions.
    static inline std::atomic<int> maxThreads{8};

    // The queue component, created on first use; null after it has been disabled. Main thread only: other
    // threads get null and queue through QueueOnMainThread, which never needs the component.
    static Loom* Current();
    // Creates the queue component on a new persistent object, once, on the main thread; elsewhere or
    // when one was already made, nothing.
    static void Initialize();

    // Queues taction(tparam) for the main thread, after `time` seconds of game time when `time` is not 0.
    // Safe from any thread.
    static void QueueOnMainThread(LoomAction taction, std::any tparam, float time);
    static void QueueOnMainThread(LoomAction taction, std::any tparam);

    // Runs `a` on a thread of its own, at most maxThreads at once (waits in 100 ms steps for a free slot);
    // an exception it throws is swallowed. Always returns null.
    static std::thread* RunAsync(std::function<void()> a);

    // Whether the caller is on the engine's main thread.
    static bool IsMainThread();

    // Immediate and delayed items waiting to run (for diagnostics and tests).
    static size_t PendingCount();
    static size_t PendingDelayedCount();
    static int RunningAsyncCount() { return numThreads.load(); }

    // Forgets the queue: both lists emptied, no component registered (the engine's reset calls this).
    static void ResetQueue();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class LoomSystem;
    static void RunAction(std::function<void()> action);
    // Runs the items of one batch in order; one that throws is logged and the rest still run.
    template <typename Item>
    static void RunBatch(const std::vector<Item>& items);
    void Drain();

    // Scratch lists of the drain, main thread only.
    std::vector<DelayedQueueItem> mDueDelayed;
    std::vector<NoDelayedQueueItem> mRunningActions;

    // The two pending lists, each guarded by its own lock; never held together nor while an action runs.
    static inline std::mutex mPendingActionsLock;
    static inline std::vector<NoDelayedQueueItem> mPendingActions;
    static inline std::mutex mPendingDelayedLock;
    static inline std::vector<DelayedQueueItem> mPendingDelayed;

    static inline std::atomic<int> numThreads{0};
    static inline engine::Ref<Loom> mInstance;
    static inline bool mIsCreated = false;
};
