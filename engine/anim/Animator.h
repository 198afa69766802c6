#pragma once
// Runs an AnimatorController on its object: parameters set by the game, transitions checked every frame
// (triggers are used up by the transition they fire), the current state's clip sampled onto the object
// and its children. A parameter the controller lacks is logged once and ignored. With root motion off
// the clip's root position track is not applied.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Behaviour {
    ENGINE_TYPE(Animator, Behaviour)
public:
    AnimatorController* runtimeAnimatorController() const { return mController.get(); }
    void SetController(AnimatorController* c);
    bool applyRootMotion() const { return mApplyRootMotion; }
    void SetApplyRootMotion(bool v) { mApplyRootMotion = v; }
    float speed() const { return mSpeed; }
    void SetSpeed(float s) { mSpeed = s; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to a state by name (logged when the controller lacks it).
    void Play(std::string_view state);
    const std::string& currentStateName() const { return mState; }
    float currentStateTime() const { return mStateTime; }

    // Checks transitions and samples; the frame loop calls it with the frame's delta.
    void Advance(float dt);

    void Awake() override;
    void Update() override;

private:
    // The value slot of a parameter of kind `kind`, or null (logged once) when the controller lacks it.
    float* Slot(std::string_view name, AnimatorParameterType kind);
    bool Holds(const AnimatorCondition& c) const;
    void Enter(const std::string& state);
    void Reinit();

    Ref<AnimatorController> mController;
    bool mApplyRootMotion = false;
    float mSpeed = 1;
    std::map<std::string, float, std::less<>> mValues;
    std::set<std::string, std::less<>> mReported;
    std::string mState;
    float mStateTime = 0;
    const AnimatorController* mInitFor = nullptr;
};

}  // namespace engine
