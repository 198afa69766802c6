/*
 * Subscribes on creation and lets the first EndDrag schedule a delayed call, by name, to the
 * operation registered here.
 */
#include "lines/AwaitDoSomething.h"

ENGINE_REGISTER_TYPE(AwaitDoSomething) {
    t.Field("AwiatTime", &AwaitDoSomething::AwiatTime);
    t.Field("AddForce", &AwaitDoSomething::AddForce);
    t.Field("rig", &AwaitDoSomething::rig);
    t.Field("isStop", &AwaitDoSomething::isStop);
    t.Operation("DoSomething", &AwaitDoSomething::DoSomething);
}

void AwaitDoSomething::Awake() { Subscribe(); }

void AwaitDoSomething::OnStart() { Invoke(DoSomethingName, AwiatTime); }

void AwaitDoSomething::DoSomething() {
    // Read when the delay ends, so setting isStop during the wait still cancels the push.
    if (isStop) return;
    if (engine::Rigidbody2D* body = rig.get()) body->AddForce({AddForce.x, AddForce.y});
}
