/*
 * Runs delayed callbacks on pooled timers driven by frame tasks. Start stores the wait routine and
 * launches Created, which a frame later calls Enabled to begin the wait; the wait runs callBack
 * and then Kill, which frees the timer for reuse. Since one Timer serves many uses, the use
 * counter lets a resumed routine tell whether it still belongs to the current one.
 */
#include "framework/Timer.h"

#include "engine/core/Engine.h"
#include "framework/FrameTaskCenter.h"

// Drops the pool when the engine resets (its routines are gone by then).
class TimerReset : public engine::EngineSystem {
public:
    void OnReset() override { Timer::timerspool.clear(); }
};

namespace {
// Runs during static initialisation, so the reset hook needs no call from elsewhere.
const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<TimerReset>());
    return true;
}();
}  // namespace

// The pool owns the timers. Once a timer is killed its pointer may be handed to another caller, so
// holders should drop it then.
Timer* Timer::GetTimer() {
    for (const auto& timer : timerspool)
        if (timer->disposed) return timer.get();
    auto timer = std::unique_ptr<Timer>(new Timer());
    timer->id = static_cast<int32_t>(timerspool.size());
    timerspool.push_back(std::move(timer));
    return timerspool.back().get();
}

Timer* Timer::Creator(float time, std::function<void()> timerCallback, const engine::Object* owner) {
    Timer* timer = GetTimer();
    // A reused timer is still marked disposed until Start, so SetCallBack would refuse the
    // handler; it is added directly.
    if (timerCallback) timer->callBack.Add(std::move(timerCallback), owner);
    timer->SetTimer(time, {});
    return timer->myself();
}

void Timer::SetTimer(float time, std::function<void()> createdHook) {
    Start(CallBack(time), std::move(createdHook));
}

void Timer::SetTimerFrames(uint16_t frames, std::function<void()> createdHook) {
    Start(CallBackFrames(frames), std::move(createdHook));
}

void Timer::Start(engine::Routine wait, std::function<void()> createdHook) {
    disposed = false;
    ++use;
    if (createdHook) onCreated.Add(std::move(createdHook));
    enumerator = std::move(wait);
    createdTask = FrameTaskCenter::StartTask(Created(use));
}

engine::Routine Timer::Created(uint64_t forUse) {
    onCreated.Invoke();
    // The frame's gap lets the caller attach OnArm, OnBegin and other handlers before the wait
    // begins.
    co_await engine::NextFrame();
    // Both tests are needed: if use 4 was killed and the timer restarted as use 5, disposed is
    // false again and only the number differs.
    if (forUse != use || disposed) co_return;
    // Cleared first, so that a Kill inside Enabled does not stop the very routine that is calling
    // it.
    createdTask = {};
    if (enabled) Enabled();
}

engine::Routine Timer::CallBack(float time) {
    // Read at the routine's first step, inside Enabled, not when SetTimer makes it; by then Start
    // has raised use.
    const uint64_t forUse = use;
    onBegin.Invoke();
    co_await engine::WaitForSeconds(time);
    if (forUse != use || disposed) co_return;
    callBack.Invoke();
    // The callback may have killed this use and started a new one on the same timer.
    if (forUse != use || disposed) co_return;
    Kill();
}

// With frames 2, callBack runs two frames after onBegin and Kill a frame later; with 0, callBack
// runs in the first step.
engine::Routine Timer::CallBackFrames(uint16_t frames) {
    const uint64_t forUse = use;
    onBegin.Invoke();
    while (frames > 0) {
        --frames;
        co_await engine::NextFrame();
        if (forUse != use || disposed) co_return;
    }
    callBack.Invoke();
    if (forUse != use || disposed) co_return;
    co_await engine::NextFrame();
    if (forUse != use || disposed) co_return;
    Kill();
}

// Handlers add up rather than replace each other, and an empty one is ignored. A disposed timer
// gives nullptr, which ends a call chain; OnArm, OnBegin and OnKilled work alike.
Timer* Timer::SetCallBack(std::function<void()> handler) {
    if (disposed) return nullptr;
    if (handler) callBack.Add(std::move(handler));
    return this;
}

Timer* Timer::OnArm(std::function<void()> handler) {
    if (disposed) return nullptr;
    if (handler) onArm.Add(std::move(handler));
    return this;
}

Timer* Timer::OnBegin(std::function<void()> handler) {
    if (disposed) return nullptr;
    if (handler) onBegin.Add(std::move(handler));
    return this;
}

Timer* Timer::OnKilled(std::function<void()> handler) {
    if (disposed) return nullptr;
    if (handler) onKilled.Add(std::move(handler));
    return this;
}

Timer* Timer::Enabled() {
    if (disposed) return nullptr;
    enabled = true;
    onArm.Invoke();
    // Begun once per use. Its first step runs inside StartTask and may already have killed the timer.
    if (enumerator.Valid()) {
        const uint64_t forUse = use;
        engine::RoutineHandle task = FrameTaskCenter::StartTask(std::move(enumerator));
        // If the first step ended this use, Kill ran before this handle was stored, so the task is
        // stopped here and a new use's enumeratorTask is left alone.
        if (forUse == use && !disposed)
            enumeratorTask = task;
        else
            FrameTaskCenter::StopTask(task);
    }
    return myself();
}

Timer* Timer::Kill() {
    FrameTaskCenter::StopTask(enumeratorTask);
    FrameTaskCenter::StopTask(createdTask);
    onKilled.Invoke();
    onKilled.Clear();
    enumerator.Reset();
    enumeratorTask = {};
    createdTask = {};
    callBack.Clear();
    onCreated.Clear();
    onArm.Clear();
    onBegin.Clear();
    // Set last, so GetTimer can't hand the timer out while the onKilled handlers run or old
    // handlers remain.
    disposed = true;
    return nullptr;
}
