#pragma once
// The lifecycle of components as their object's activity or their enabled flag changes (Awake, OnEnable,
// Start, OnDisable, OnDestroy), and the four frame lists of behaviours. A hook may destroy its component
// or its object at once: every hook call holds a Ref and stops when it has emptied.
#include "engine/core/Component.h"
#include "engine/core/FrameList.h"

namespace engine {

class Scheduler;

class Lifecycle {
public:
    explicit Lifecycle(Scheduler& scheduler) : mScheduler(scheduler) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    void ActivateComponent(Component* c);    // Awake once, then OnEnable when enabled
    void DeactivateComponent(Component* c);  // OnDisable when enabled; stops routines and delayed calls
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void DestroyComponentHooks(Component* c);  // OnDestroy when it woke
    // A behaviour is being deleted: it leaves every frame list, whatever path deletes it.
    void ForgetBehaviour(Behaviour* b);

    // The frame's passes.
    void RunStarts();  // behaviours enabled while starting others start in the same pass
    void RunFixedUpdates() { mFixed.Run(&Behaviour::FixedUpdate); }
    void RunUpdates() { mUpdate.Run(&Behaviour::Update); }
    void RunLateUpdates() { mLate.Run(&Behaviour::LateUpdate); }
    void Compact();
    void Clear();

private:
    void EnlistFrameHooks(Behaviour* b);  // the frame lists its type's hooks need

    Scheduler& mScheduler;
    FrameList mStart{&Behaviour::mStartSlot}, mUpdate{&Behaviour::mUpdateSlot}, mFixed{&Behaviour::mFixedSlot},
        mLate{&Behaviour::mLateSlot};
};

}  // namespace engine
