/*
 * Awake puts the Component object in the opposite of its IsActive state and subscribes only if
 * that object is set; OnStart then applies IsActive.
 */
#include "lines/AwaitStartByComponent.h"

ENGINE_REGISTER_TYPE(AwaitStartByComponent) {
    t.Field("IsActive", &AwaitStartByComponent::IsActive);
    t.Field("Component", &AwaitStartByComponent::Component);
}

void AwaitStartByComponent::Awake() {
    if (!Component) {
        LogMissing(MissingPrefix);
        return;
    }
    Component->SetActive(!IsActive);
    Subscribe();
}

void AwaitStartByComponent::OnStart() {
    if (engine::GameObject* target = Component.get()) target->SetActive(IsActive);
}
