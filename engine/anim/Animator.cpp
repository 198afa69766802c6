/*
 * Runs a state machine that picks which clip poses the object. The setters write parameter values
 * through Slot(), and Advance() moves the state's clock, takes at most one transition whose
 * conditions hold and samples the resulting state's clip. All parameter kinds share one float map,
 * with bools and triggers as 0 or 1. Reinit() rebuilds that map and the starting state, and runs
 * again when Slot() or Advance() sees another controller than the one last set up.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(Animator) {
    t.Field("controller", &Animator::mController);
    t.Field("applyRootMotion", &Animator::mApplyRootMotion);
    t.Field("speed", &Animator::mSpeed);
}

void Animator::SetController(AnimatorController* c) {
    mController = c;
    Reinit();
}

void Animator::Awake() { Reinit(); }

void Animator::Reinit() {
    mValues.clear();
    mState.clear();
    mStateTime = 0;
    const AnimatorController* c = mController.get();
    // Remembered even when null, so the comparison in Slot() and Advance() reacts only to a real
    // change of controller.
    mInitFor = c;
    if (!c) return;
    // Triggers start cleared, whatever default the asset gives them.
    for (const auto& p : c->parameters) mValues[p.name] = p.kind == AnimatorParameterType::Trigger ? 0 : p.defaultValue;
    if (!c->defaultState.empty()) mState = c->defaultState;
    else if (!c->states.empty()) mState = c->states.front().name;
}

// Gives the parameter's value for writing, or null when the name is unknown or of another kind.
// Use the pointer at once, since Reinit() clears the map.
float* Animator::Slot(std::string_view name, AnimatorParameterType kind) {
    const AnimatorController* c = mController.get();
    if (c != mInitFor) Reinit();
    const AnimatorParameter* p = c ? c->FindParameter(name) : nullptr;
    if (!p || p->kind != kind) {
        // The insert succeeds once for each name, so a call repeated every frame logs a single
        // warning.
        if (mReported.insert(std::string(name)).second)
            Log::Warning("Animator on " + this->name() + ": no " + std::string(EnumName(kind)) + " parameter '" +
                         std::string(name) + "'");
        return nullptr;
    }
    return &mValues[p->name];
}

void Animator::SetTrigger(std::string_view name) {
    if (float* v = Slot(name, AnimatorParameterType::Trigger)) *v = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* v = Slot(name, AnimatorParameterType::Trigger)) *v = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Slot(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = Slot(name, AnimatorParameterType::Float)) *v = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (float* v = Slot(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
bool Animator::GetBool(std::string_view name) const {
    auto it = mValues.find(name);
    return it != mValues.end() && it->second != 0;
}
float Animator::GetFloat(std::string_view name) const {
    auto it = mValues.find(name);
    return it == mValues.end() ? 0.0f : it->second;
}
// Integers are stored as floats, so the value is rounded to the nearest: 2.6 reads as 3. Whole
// numbers are exact up to 16777216.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
bool Animator::HasParameter(std::string_view name) const {
    return mController.get() && mController->FindParameter(name) != nullptr;
}
bool Animator::IsTriggerSet(std::string_view name) const { return GetBool(name); }

void Animator::Play(std::string_view state) {
    const AnimatorController* c = mController.get();
    if (!c || !c->FindState(state)) {
        Log::Warning("Animator on " + name() + ": no state '" + std::string(state) + "'");
        return;
    }
    // Entering by name skips conditions and exit times, and restarts the state even if it is the
    // current one.
    Enter(std::string(state));
}

void Animator::Enter(const std::string& state) {
    mState = state;
    mStateTime = 0;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    auto it = mValues.find(c.parameter);
    // An unknown parameter fails its condition in every mode, IfNot and NotEqual included.
    if (it == mValues.end()) return false;
    const float v = it->second;
    switch (c.mode) {
        case AnimatorConditionMode::If: return v != 0;
        case AnimatorConditionMode::IfNot: return v == 0;
        case AnimatorConditionMode::Greater: return v > c.threshold;
        case AnimatorConditionMode::Less: return v < c.threshold;
        // Floats are compared with a tolerance of 0.0001: against threshold 2, a value of 2.00005
        // counts as equal.
        case AnimatorConditionMode::Equals: return std::fabs(v - c.threshold) < 1e-4f;
        case AnimatorConditionMode::NotEqual: return std::fabs(v - c.threshold) >= 1e-4f;
    }
    return false;
}

void Animator::Advance(float dt) {
    const AnimatorController* c = mController.get();
    if (c != mInitFor) Reinit();
    if (!c) return;
    mStateTime += dt * mSpeed;
    const AnimatorState* current = c->FindState(mState);
    // List order is priority, as the first transition that passes wins. An empty `from` matches
    // any state.
    for (const AnimatorTransition& t : c->transitions) {
        if (!t.from.empty() && t.from != mState) continue;
        if (t.from.empty() && t.to == mState) continue;  // any-state transitions don't restart their target
        // Exit time is a fraction of the clip's length, and a negative one means no wait. With a 2
        // second clip and exit time 0.5, the transition opens once the state's clock reaches 1. A
        // state without a clip, or with one of zero length, counts as 1 second long.
        if (t.exitTime >= 0) {
            const AnimationClip* clip = current ? current->clip.get() : nullptr;
            const float len = clip && clip->length() > 0 ? clip->length() : 1.0f;
            if (mStateTime / len < t.exitTime) continue;
        }
        // A transition without conditions passes here, leaving exit time as its only gate.
        bool all = true;
        for (const AnimatorCondition& cond : t.conditions) all = all && Holds(cond);
        if (!all || !c->FindState(t.to)) continue;
        // Triggers are used up only once the transition is certain, so one that is set while
        // another condition fails stays set for a later call.
        for (const AnimatorCondition& cond : t.conditions) {
            const AnimatorParameter* p = c->FindParameter(cond.parameter);
            if (p && p->kind == AnimatorParameterType::Trigger) mValues[p->name] = 0;
        }
        Enter(t.to);
        // Looked up again so that the sampling below poses the new state, at time 0, in this same
        // call.
        current = c->FindState(mState);
        break;
    }
    if (current && current->clip.get())
        current->clip->Sample(transform(), mStateTime * current->speed, mApplyRootMotion);
}

void Animator::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
