/*
 * Moves components through waking, enabling, starting, disabling and destruction, and keeps
 * behaviours in the frame lists that match their state. Activation leads to EnableBehaviour, which
 * queues a new behaviour for RunStarts; only once Start has run does it join the update lists.
 * mAwake, mEnabledCalled and mStarted record which hooks have run, and each is changed before its
 * hook is called, so a hook that re-enters these methods sees the new state.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

void Lifecycle::ActivateComponent(Component* c) {
    if (!c->mAwake) {
        c->mAwake = true;
        const Ref<Component> alive(c);  // Awake may destroy it (or its object) at once
        World::Guard("Awake", c, [c] { c->Awake(); });
        // The Ref is tested first because c may dangle by now. Awake may also have deactivated the
        // object, and then OnEnable has to wait for the next activation.
        if (!alive || !c->gameObject() || !c->gameObject()->activeInHierarchy() || c->IsDestroying()) return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enabled()) EnableBehaviour(b);
    } else if (!c->mEnabledCalled) {
        c->mEnabledCalled = true;
        World::Guard("OnEnable", c, [c] { c->OnEnable(); });
    }
}

void Lifecycle::DeactivateComponent(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        DisableBehaviour(b);
        // DisableBehaviour by itself leaves routines and delayed calls alone; they end here, when
        // the component is deactivated.
        mScheduler.StopRoutines(b);
        mScheduler.CancelInvokes(b, {});
    } else if (c->mEnabledCalled) {
        c->mEnabledCalled = false;
        World::Guard("OnDisable", c, [c] { c->OnDisable(); });
    }
}

void Lifecycle::EnableBehaviour(Behaviour* b) {
    if (b->mEnabledCalled) return;
    b->mEnabledCalled = true;
    const Ref<Behaviour> alive(b);  // OnEnable may destroy it at once
    World::Guard("OnEnable", b, [b] { b->OnEnable(); });
    if (!alive || !b->mEnabledCalled || b->IsDestroying()) return;  // destroyed, or disabled again inside
    // A first enable waits for Start; a later one goes straight back to the frame lists.
    if (!b->mStarted) {
        mStart.Enlist(b);
        return;
    }
    EnlistFrameHooks(b);
}

void Lifecycle::EnlistFrameHooks(Behaviour* b) {
    const TypeInfo* type = b->GetTypeInfo();
    // Without type info, all three hooks are assumed to exist.
    if (!type || type->hasUpdate) mUpdate.Enlist(b);
    if (!type || type->hasFixedUpdate) mFixed.Enlist(b);
    if (!type || type->hasLateUpdate) mLate.Enlist(b);
}

void Lifecycle::DisableBehaviour(Behaviour* b) {
    if (!b->mEnabledCalled) return;
    b->mEnabledCalled = false;
    mStart.Delist(b);
    mUpdate.Delist(b);
    mFixed.Delist(b);
    mLate.Delist(b);
    World::Guard("OnDisable", b, [b] { b->OnDisable(); });
}

void Lifecycle::DestroyComponentHooks(Component* c) {
    c->MarkDestroying();
    if (c->mEnabledCalled) DeactivateComponent(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // A behaviour that was already disabled skipped the call above but may still own routines
        // and delayed calls.
        mScheduler.StopRoutines(b);
        mScheduler.CancelInvokes(b, {});
        mStart.Delist(b);
    }
    if (c->mAwake) {
        c->mAwake = false;  // OnDestroy runs once
        World::Guard("OnDestroy", c, [c] { c->OnDestroy(); });
    }
}

void Lifecycle::ForgetBehaviour(Behaviour* b) {
    mStart.Delist(b);
    mUpdate.Delist(b);
    mFixed.Delist(b);
    mLate.Delist(b);
    mScheduler.StopRoutines(b);
    mScheduler.CancelInvokes(b, {});
}

void Lifecycle::RunStarts() {
    std::vector<Behaviour*>& list = mStart.items();
    // An index is used and the size read anew on each turn, because Start may enlist more
    // behaviours and make the vector reallocate.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        list[i] = nullptr;
        b->mStartSlot = -1;
        b->mStarted = true;
        const Ref<Behaviour> alive(b);  // Start may destroy it at once
        World::Guard("Start", b, [b] { b->Start(); });
        if (alive && b->mEnabledCalled && !b->IsDestroying()) EnlistFrameHooks(b);
    }
    mStart.Clear();
}

void Lifecycle::Compact() {
    mStart.Compact();
    mUpdate.Compact();
    mFixed.Compact();
    mLate.Compact();
}

void Lifecycle::Clear() {
    mStart.Clear();
    mUpdate.Clear();
    mFixed.Clear();
    mLate.Clear();
}

}  // namespace engine
