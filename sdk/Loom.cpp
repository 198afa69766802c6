/*
 * Any thread may append work to two process-wide lists, one for immediate and one for delayed
 * actions, and the registered Loom component empties them from its Update. LoomSystem refreshes
 * the main-thread id and the published game time, which producers on other threads need to work
 * out due times. Drain takes items out under a list's lock and runs them after releasing it, so an
 * action may itself queue more work. RunAsync is a separate path: it starts detached threads
 * counted against a cap, and their results reach the main thread only if the action queues them.
 */
#include "sdk/Loom.h"

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_TYPE(Loom) {}

namespace {
// The thread that runs the frame loop: the one that started the program, refreshed every frame.
std::atomic<std::thread::id> gMainThread{std::this_thread::get_id()};
// Scaled game time of the latest frame, for due times of delayed items queued from other threads.
std::atomic<double> gLastGameTime{0.0};

// Off the main thread the last published time stands in for the engine clock, so the result can
// lag slightly. With a game time of 12.5 and a delay of 2 the item is due at 14.5.
float DueTime(float delay) {
    double now = Loom::IsMainThread() ? engine::Time::timeAsDouble() : gLastGameTime.load();
    return static_cast<float>(now + delay);
}
}  // namespace

// Keeps the main-thread mark and the published game time fresh, and forgets the queue on reset.
class LoomSystem : public engine::EngineSystem {
public:
    void OnInput() override {
        gMainThread = std::this_thread::get_id();
        gLastGameTime = engine::Time::timeAsDouble();
    }
    void OnReset() override {
        gMainThread = std::this_thread::get_id();
        // Zeroed so that a thread queuing right after the reset does not base its due time on the
        // previous run's clock.
        gLastGameTime = 0.0;
        Loom::ResetQueue();
    }
};

namespace {
// The constant exists only for its initialiser, which registers the system during static
// initialisation.
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<LoomSystem>());
    return true;
}();
}  // namespace

bool Loom::IsMainThread() { return std::this_thread::get_id() == gMainThread.load(); }

// Once the component has been disabled this gives null instead of a replacement, because
// mIsCreated stays set until ResetQueue clears it.
Loom* Loom::Current() {
    if (!IsMainThread()) return nullptr;
    Initialize();
    return mInstance.get();
}

void Loom::Initialize() {
    if (mIsCreated || !engine::Application::isPlaying()) return;
    if (!IsMainThread()) {
        engine::Log::Error("Loom: the main-thread queue can only be created on the main thread");
        return;
    }
    // Raised before the object is built, so a nested call during creation returns at the first
    // test instead of making a second queue.
    mIsCreated = true;
    engine::GameObject* go = engine::GameObject::Create(std::string(ObjectName));
    Loom* loom = go->AddComponent<Loom>();
    mInstance = loom;
    engine::DontDestroyOnLoad(go);
}

void Loom::Awake() {
    // A queue component placed in a scene registers itself (unless another one already serves).
    if (!mInstance || mInstance.get() == this) {
        mInstance = this;
        // Stops Initialize from creating another queue object beside the placed one.
        mIsCreated = true;
    }
}

void Loom::Start() {
    // A placed queue must outlive scene loads like a created one.
    if (mInstance.get() == this && gameObject()) engine::DontDestroyOnLoad(gameObject());
}

// Pending items survive this: they stay in the static lists until another component registers or
// ResetQueue drops them.
void Loom::OnDisable() {
    if (mInstance.get() == this) mInstance.Reset();
}

void Loom::QueueOnMainThread(LoomAction taction, std::any tparam) {
    QueueOnMainThread(std::move(taction), std::move(tparam), 0.0f);
}

void Loom::QueueOnMainThread(LoomAction taction, std::any tparam, float time) {
    // Only a delay of exactly 0 takes the immediate list; a negative delay gives a due time
    // already past, so the item runs at the next drain.
    if (time != 0.0f) {
        DelayedQueueItem item{DueTime(time), std::move(taction), std::move(tparam)};
        std::lock_guard lock(mPendingDelayedLock);
        mPendingDelayed.push_back(std::move(item));
        return;
    }
    std::lock_guard lock(mPendingActionsLock);
    mPendingActions.push_back(NoDelayedQueueItem{std::move(taction), std::move(tparam)});
}

std::thread* Loom::RunAsync(std::function<void()> a) {
    // Gives whatever the action queues a component to drain it; a worker thread could not create
    // one itself.
    if (IsMainThread()) Initialize();
    while (numThreads.load() >= maxThreads.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The slot is taken before the thread exists. RunAction gives it back, or the catch below does
    // when std::thread throws and RunAction will never run.
    numThreads.fetch_add(1);
    try {
        std::thread(&Loom::RunAction, std::move(a)).detach();
    } catch (const std::exception& e) {
        numThreads.fetch_sub(1);
        engine::Log::Format(engine::LogLevel::Error, "Loom: could not start a thread: ", e.what());
    }
    return nullptr;
}

// An exception leaving a thread's function would end the process through std::terminate, so it
// stops here. The decrement sits after the try block so that a throwing or empty action still
// frees its slot.
void Loom::RunAction(std::function<void()> action) {
    try {
        if (action) action();
    } catch (...) {
    }
    numThreads.fetch_sub(1);
}

// A batch that Drain has already taken is no longer counted, even while its actions are still
// running.
size_t Loom::PendingCount() {
    std::lock_guard lock(mPendingActionsLock);
    return mPendingActions.size();
}

size_t Loom::PendingDelayedCount() {
    std::lock_guard lock(mPendingDelayedLock);
    return mPendingDelayed.size();
}

void Loom::ResetQueue() {
    {
        std::lock_guard lock(mPendingActionsLock);
        mPendingActions.clear();
    }
    {
        std::lock_guard lock(mPendingDelayedLock);
        mPendingDelayed.clear();
    }
    mInstance.Reset();
    mIsCreated = false;
}

void Loom::Update() {
    // Only the registered queue drains, so a second component never splits a batch.
    if (mInstance.get() != this) return;
    Drain();
}

template <typename Item>
void Loom::RunBatch(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (!item.action) continue;
        try {
            item.action(item.param);
        } catch (const std::exception& e) {
            engine::Log::Format(engine::LogLevel::Error, "Loom: a queued action failed: ", e.what());
        } catch (...) {
            engine::Log::Error("Loom: a queued action failed");
        }
    }
}

// Immediate actions run before delayed ones. An immediate action queued by a running one lands in
// the emptied pending list and waits for the next drain, so an action that requeues itself cannot
// trap the frame in a loop.
void Loom::Drain() {
    gLastGameTime = engine::Time::timeAsDouble();
    bool hasActions;
    {
        std::lock_guard lock(mPendingActionsLock);
        hasActions = !mPendingActions.empty();
        if (hasActions) {
            mRunningActions.clear();
            // Swapping moves no items, which keeps the lock short, and hands the cleared buffer
            // back to producers for reuse.
            mRunningActions.swap(mPendingActions);
        }
    }
    if (hasActions) {
        RunBatch(mRunningActions);
        mRunningActions.clear();
    }

    float now = engine::Time::time();
    bool hasDue = false;
    {
        std::lock_guard lock(mPendingDelayedLock);
        if (!mPendingDelayed.empty()) {
            mDueDelayed.clear();
            std::vector<DelayedQueueItem> waiting;
            // Items keep their queue order, not their due order. At time 10, items due at 9.8, 12
            // and 9.5 split into 9.8 then 9.5 to run now, with 12 left waiting.
            for (auto& item : mPendingDelayed) {
                if (item.time <= now)
                    mDueDelayed.push_back(std::move(item));
                else
                    waiting.push_back(std::move(item));
            }
            mPendingDelayed.swap(waiting);
            hasDue = !mDueDelayed.empty();
        }
    }
    if (hasDue) {
        RunBatch(mDueDelayed);
        mDueDelayed.clear();
    }
}
