/*
 * Awake finds the body, freezes it and subscribes, in that order, so without a body there is no
 * subscription; OnStart unfreezes it.
 */
#include "lines/AwaitStartByRigidbody.h"

ENGINE_REGISTER_TYPE(AwaitStartByRigidbody) {}

void AwaitStartByRigidbody::Awake() {
    body = GetComponentInChildren<engine::Rigidbody2D>();
    if (!body) {
        LogMissing(MissingPrefix);
        return;
    }
    body->SetIsKinematic(true);
    Subscribe();
}

void AwaitStartByRigidbody::OnStart() {
    if (engine::Rigidbody2D* b = body.get()) b->SetIsKinematic(false);
}
