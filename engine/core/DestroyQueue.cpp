/*
 * Collects destroy requests and carries them out when Run is called. Requests with a delay wait in
 * mTimed until their scaled time comes, then join the others in mPending. Both lists hold weak
 * references, so an object that dies earlier is simply skipped.
 */
#include "engine/core/DestroyQueue.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void DestroyQueue::Queue(Object* object, float delay) {
    if (delay > 0) {
        // At time 10 a delay of 2.5 gives a due time of 12.5.
        mTimed.push_back({Time::timeAsDouble() + delay, Ref<Object>(object)});
        return;
    }
    if (object->IsDestroying()) return;
    mPending.push_back(Ref<Object>(object));
}

void DestroyQueue::Immediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->DestroyNow();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        c->DestroyNow();
        return;
    }
    object->DestroyNow();
}

void DestroyQueue::Run() {
    const double now = Time::timeAsDouble();
    for (auto& t : mTimed)
        if (t.object && now + 1e-5 >= t.due) {
            mPending.push_back(t.object);
            // The emptied reference marks the entry for the erase below, which also drops entries
            // whose object has already died.
            t.object.Reset();
        }
    std::erase_if(mTimed, [](const Timed& t) { return !t.object; });
    // OnDestroy hooks may destroy more; keep going until the queue is empty.
    while (!mPending.empty()) {
        // Hooks may add to mPending during the loop, so the batch is moved out first to keep its
        // iterators valid.
        auto batch = std::move(mPending);
        mPending.clear();
        for (auto& ref : batch)
            if (Object* o = ref.get()) Immediate(o);
    }
}

void DestroyQueue::Clear() {
    mPending.clear();
    mTimed.clear();
}

}  // namespace engine
