#pragma once
// Resumable routines on C++20 coroutines, run by the frame loop after Update:
//   Routine Blink() { co_await WaitForSeconds(0.5f); ... co_await NextFrame(); co_await Other(); }
// Waits: NextFrame (one frame), WaitForSeconds (scaled; 0 or less still waits one frame),
// WaitForSecondsRealtime (unscaled), WaitUntil / WaitWhile (a condition checked once per frame), another
// Routine (runs nested, the caller continues when it ends) and any object with IsDone().
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Routine;

struct RoutineWait {
    enum class Kind { None, Frame, Seconds, Realtime, Until, While, Child };
    Kind kind = Kind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> child;  // owned: destroyed with the waiting routine
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool failed = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(o.mHandle) { o.mHandle = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            mHandle = o.mHandle;
            o.mHandle = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(mHandle); }
    bool Done() const { return !mHandle || mHandle.done(); }
    Handle Release() {
        Handle h = mHandle;
        mHandle = nullptr;
        return h;
    }
    void Reset() {
        if (mHandle) mHandle.destroy();
        mHandle = nullptr;
    }

    // Awaiting a routine runs it nested; the caller continues once it ends.
    struct ChildAwaiter {
        Routine* child;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait = {};
            parent.promise().wait.kind = RoutineWait::Kind::Child;
            parent.promise().wait.child = child->Release();
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{this}; }

    // Runs `h` from its current point until it waits or ends; nested routines started on the way run
    // at once up to their first wait. Used by the scheduler and by Behaviour::StartCoroutine.
    static void RunUntilWait(Handle h);
    // Advances `h` if its wait is over this frame. Returns true when the routine has ended.
    static bool Step(Handle h);

private:
    Handle mHandle;
};

// A handle to a started routine, for StopCoroutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitForSeconds(float seconds);
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

// Anything with IsDone() (an asynchronous operation) can be awaited through a shared pointer.
template <typename Op>
    requires requires(const Op& op) { { op.IsDone() } -> std::convertible_to<bool>; }
detail::WaitAwaiter WaitFor(std::shared_ptr<Op> op) {
    return WaitUntil([op] { return !op || op->IsDone(); });
}

}  // namespace engine
