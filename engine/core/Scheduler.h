#pragma once
// Routines and delayed calls of behaviours. Entries know their owner by instance id and by handle, never
// by address; an entry whose owner is gone is dropped when its turn comes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class Scheduler {
public:
    // A routine runs at once up to its first wait.
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Behaviour* owner);
    void AddInvoke(Behaviour* owner, std::string operation, float delay, float repeat);
    void CancelInvokes(const Behaviour* owner, std::string_view operation);  // empty: all
    bool HasInvoke(const Behaviour* owner, std::string_view operation) const;

    // The frame's steps: routines whose wait is over, then delayed calls that are due.
    void RunRoutines();
    void RunInvokes();
    void Clear();

private:
    struct RoutineEntry {
        uint64_t id;
        int64_t ownerId;
        Ref<Behaviour> ownerRef;
        Routine::Handle handle;
        bool stopped = false;
    };
    struct InvokeEntry {
        int64_t ownerId;
        Ref<Behaviour> ownerRef;
        std::string operation;
        double due;
        float repeat;
        bool cancelled = false;
    };
    std::vector<RoutineEntry> mRoutines;
    uint64_t mNextRoutineId = 0;
    std::vector<InvokeEntry> mInvokes;
};

}  // namespace engine
