/*
 * Gives components access to their game object's data and ties a behaviour's enabled flag,
 * routines and delayed calls to the World. A component holds only a pointer to its object, and the
 * accessors here cope with that pointer being null. Behaviour keeps its own flag but passes the
 * scheduling on to World, with itself as the owner, so that its destructor can have everything
 * dropped in one call.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneVersions.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER_TYPE(Component) {}

ENGINE_REGISTER_TYPE(Behaviour) {
    // Setting the property goes through SetEnabled, so a value set by reflection has the same
    // effects as one set in code.
    t.Property<bool>("enabled", [](const Behaviour& b) { return b.enabled(); },
                     [](Behaviour& b, bool v) { b.SetEnabled(v); });
}

Transform* Component::transform() const { return mGameObject ? mGameObject->transform() : nullptr; }

const std::string& Component::tag() const {
    // The method returns a reference, so the fallback must outlive the call.
    static const std::string none;
    return mGameObject ? mGameObject->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return mGameObject && mGameObject->CompareTag(tag); }

const std::string& Component::name() const {
    static const std::string none;
    return mGameObject ? mGameObject->name() : none;
}

bool Component::isActiveAndEnabled() const { return mGameObject && mGameObject->activeInHierarchy(); }

void Component::DestroyNow() {
    if (mGameObject) mGameObject->RemoveComponent(this);
}

// No frame list, routine or delayed call outlives its behaviour, whatever path deletes it.
Behaviour::~Behaviour() { World::Get().ForgetBehaviour(this); }

void Behaviour::SetEnabled(bool value) {
    if (mEnabled == value) return;
    // The flag changes before World is called, so code run from there already sees the new state.
    mEnabled = value;
    GameObject* go = gameObject();
    // This comes before the early return below, so a change on an inactive UI object is counted
    // too.
    if (go && go->transform() && go->transform()->isUI()) SceneVersions::UITreeChanged();
    // An inactive or not yet awake behaviour only stores the flag.
    if (!go || !go->activeInHierarchy() || !IsAwake()) return;
    if (value) World::Get().EnableBehaviour(this);
    else World::Get().DisableBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const { return mEnabled && Component::isActiveAndEnabled(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Only the object's activity counts here: a disabled behaviour on an active object can still
    // start routines.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Format(LogLevel::Warning, "routine not started: ", name(), " is inactive");
        return {};
    }
    return World::Get().StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { World::Get().StopRoutine(handle); }
void Behaviour::StopAllCoroutines() { World::Get().StopRoutines(this); }

void Behaviour::Invoke(std::string_view operation, float delay) {
    World::Get().AddInvoke(this, std::string(operation), delay, 0.0f);
}
void Behaviour::InvokeRepeating(std::string_view operation, float delay, float repeatRate) {
    World::Get().AddInvoke(this, std::string(operation), delay, repeatRate);
}
void Behaviour::CancelInvoke() { World::Get().CancelInvokes(this, {}); }
void Behaviour::CancelInvoke(std::string_view operation) {
    // An empty name is what CancelInvoke() passes to mean every operation, so it is ignored here.
    if (!operation.empty()) World::Get().CancelInvokes(this, operation);
}
bool Behaviour::IsInvoking(std::string_view operation) const { return World::Get().HasInvoke(this, operation); }
bool Behaviour::IsInvoking() const { return World::Get().HasInvoke(this, {}); }

}  // namespace engine
