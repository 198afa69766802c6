/*
 * Steps the coroutines of behaviours and their timed calls by name, each kept in a vector. User
 * code run from here may start, stop or cancel entries while a loop is on the same vector, so
 * stopping only sets a flag, the loops go by index, and flagged entries are erased after the loop.
 * Each loop takes its count at the start, so an entry added meanwhile gets its turn in the next
 * run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// ---- routines ----

RoutineHandle Scheduler::StartRoutine(Behaviour* owner, Routine routine) {
    // Release hands over the coroutine frame, which this class destroys from here on; an empty
    // routine gets no entry.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const uint64_t id = ++mNextRoutineId;
    mRoutines.push_back(RoutineEntry{id, owner->GetInstanceID(), Ref<Behaviour>(owner), h});
    Routine::RunUntilWait(h);
    // The first stretch may start other routines, which can move the vector's elements, or stop
    // this one. So the entry is looked up again by id, and a routine that has already ended or
    // been stopped goes at once.
    auto it = std::find_if(mRoutines.begin(), mRoutines.end(), [id](const RoutineEntry& e) { return e.id == id; });
    if (it != mRoutines.end() && (h.done() || it->stopped)) {
        h.destroy();
        mRoutines.erase(it);
    }
    return RoutineHandle{id};
}

void Scheduler::StopRoutine(const RoutineHandle& handle) {
    for (auto& e : mRoutines)
        if (e.id == handle.id) e.stopped = true;
}

void Scheduler::StopRoutines(const Behaviour* owner) {
    const int64_t id = owner->GetInstanceID();
    for (auto& e : mRoutines)
        if (e.ownerId == id) e.stopped = true;
}

void Scheduler::RunRoutines() {
    const size_t n = mRoutines.size();
    for (size_t i = 0; i < n && i < mRoutines.size(); ++i) {
        if (mRoutines[i].stopped) continue;
        if (!mRoutines[i].ownerRef) {
            mRoutines[i].stopped = true;
            continue;
        }
        Routine::Handle h = mRoutines[i].handle;
        if (Routine::Step(h)) mRoutines[i].stopped = true;
    }
    // Destroy finished and stopped routines; destroying frames may run destructors, not user hooks.
    std::vector<Routine::Handle> dead;
    // The entries leave the list before their frames are destroyed, so a destructor that calls
    // back here meets no entry of a dead frame.
    std::erase_if(mRoutines, [&dead](const RoutineEntry& e) {
        if (e.stopped) dead.push_back(e.handle);
        return e.stopped;
    });
    for (auto h : dead) h.destroy();
}

// ---- delayed calls ----

void Scheduler::AddInvoke(Behaviour* owner, std::string operation, float delay, float repeat) {
    const TypeInfo* type = owner->GetTypeInfo();
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Log::Format(LogLevel::Error, "Invoke: ", type ? type->name : std::string("?"), " has no operation '", operation, "'");
        return;
    }
    // For an inactive owner the call is dropped, not postponed.
    if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) return;
    mInvokes.push_back(InvokeEntry{owner->GetInstanceID(), Ref<Behaviour>(owner), std::move(operation),
                                   Time::timeAsDouble() + std::max(0.0f, delay), repeat});
}

void Scheduler::CancelInvokes(const Behaviour* owner, std::string_view operation) {
    const int64_t id = owner->GetInstanceID();
    for (auto& e : mInvokes)
        if (e.ownerId == id && (operation.empty() || e.operation == operation)) e.cancelled = true;
}

bool Scheduler::HasInvoke(const Behaviour* owner, std::string_view operation) const {
    const int64_t id = owner->GetInstanceID();
    for (const auto& e : mInvokes)
        if (!e.cancelled && e.ownerId == id && (operation.empty() || e.operation == operation)) return true;
    return false;
}

void Scheduler::RunInvokes() {
    const size_t n = mInvokes.size();
    const double now = Time::timeAsDouble();
    for (size_t i = 0; i < n && i < mInvokes.size(); ++i) {
        if (mInvokes[i].cancelled) continue;
        Behaviour* owner = mInvokes[i].ownerRef.get();
        if (!owner) {
            mInvokes[i].cancelled = true;
            continue;
        }
        if (now + 1e-5 < mInvokes[i].due) continue;  // slack for float steps
        // Copied because the operation may add calls, and a growing vector moves its entries.
        std::string operation = mInvokes[i].operation;
        // Counted from the due time, not from now, so the interval does not drift: due 1.0 with
        // repeat 0.5, run at 1.2, is next due at 1.5. An entry runs once per step at most, so a
        // late one catches up over later steps.
        if (mInvokes[i].repeat > 0) mInvokes[i].due += mInvokes[i].repeat;
        else mInvokes[i].cancelled = true;
        const OperationInfo* op = owner->GetTypeInfo()->FindOperation(operation);
        struct NoRefs : ReadContext {
            void ResolveObject(const nlohmann::json&, const TypeInfo*, std::function<void(Object*)> assign) override { assign(nullptr); }
        } ctx;
        World::Guard("Invoke", owner, [&] { op->invoke(owner, nullptr, ctx); });
    }
    std::erase_if(mInvokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void Scheduler::Clear() {
    for (auto& e : mRoutines) e.handle.destroy();
    mRoutines.clear();
    mInvokes.clear();
}

}  // namespace engine
