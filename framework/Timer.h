#pragma once
// Pooled one-shot timers: Timer::Creator(seconds, callback) runs the callback once, on a later frame,
// after `seconds` of scaled game time (so timers stand still at time scale 0), then returns the timer
// to the pool. Timers run as frame tasks on the FrameTaskCenter host and so keep running across scene
// loads. The pool only grows; a free timer is reused lowest index first.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// A multicast callback without arguments: handlers run in the order added.
using TimerCallBack = engine::Action<>;

class Timer {
public:
    // Takes a free timer, adds `timerCallback` to it and starts the wait of `time` seconds. With an
    // `owner`, the callback is skipped once that object is destroyed.
    static Timer* Creator(float time, std::function<void()> timerCallback,
                          const engine::Object* owner = nullptr);
    // The same with an operation of an object; skipped once the object is destroyed.
    template <typename T, typename R>
    static Timer* Creator(float time, T* obj, R (T::*method)()) {
        Timer* timer = GetTimer();
        if (obj && method) timer->callBack.Add(obj, method);
        timer->SetTimer(time, {});
        return timer->myself();
    }

    // Fluent hooks; each returns this timer, or nullptr (and adds nothing) when the timer is free.
    Timer* SetCallBack(std::function<void()> handler);
    Timer* OnArm(std::function<void()> handler);
    Timer* OnBegin(std::function<void()> handler);
    Timer* OnKilled(std::function<void()> handler);
    // Sets `enabled`, runs the arm hook and begins the wait.
    Timer* Enabled();
    // Ends the current use at once: stops the wait, runs the killed hook, clears every hook and frees
    // the timer. The callback does not run. Always returns nullptr.
    Timer* Kill();
    // This timer, or nullptr when it is free.
    Timer* myself() { return disposed ? nullptr : this; }

    // Whether the start step begins the wait; true from construction.
    bool enabled = true;

    int32_t Id() const { return id; }
    bool IsDisposed() const { return disposed; }
    // Number of timers ever made (the pool never shrinks).
    static size_t PoolCount() { return timerspool.size(); }

private:
    friend class TimerReset;
    Timer() = default;

    static Timer* GetTimer();
    void SetTimer(float time, std::function<void()> createdHook);
    // Frame-counting variant of the set-up: the callback runs after `frames` frames.
    void SetTimerFrames(uint16_t frames, std::function<void()> createdHook);
    void Start(engine::Routine wait, std::function<void()> createdHook);
    // The start step: runs the set-up hook, then on the next frame begins the wait when enabled.
    engine::Routine Created(uint64_t use);
    // The wait of `time` scaled seconds, then the callback and Kill.
    engine::Routine CallBack(float time);
    engine::Routine CallBackFrames(uint16_t frames);

    TimerCallBack callBack;
    TimerCallBack onCreated;
    TimerCallBack onArm;
    TimerCallBack onBegin;
    TimerCallBack onKilled;
    // The wait routine of the current use: pending until begun, then its running task.
    engine::Routine enumerator;
    engine::RoutineHandle enumeratorTask;
    engine::RoutineHandle createdTask;
    bool disposed = false;
    int32_t id = 0;
    // Counts uses, so a start step left over from an earlier use does nothing.
    uint64_t use = 0;

    static inline std::vector<std::unique_ptr<Timer>> timerspool;
};
