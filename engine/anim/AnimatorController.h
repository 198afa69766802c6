#pragma once
// An animator's state machine asset: parameters (float, int, bool, trigger), states with a clip each,
// and transitions (from a state or from any state when `from` is empty) taken when all their conditions
// hold. Data asset {"type": "AnimatorController", "defaultState": ..., "parameters": [...],
// "states": [...], "transitions": [...]}.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Resources.h"
#include "engine/core/Serialize.h"

namespace engine {

ENGINE_ENUM(AnimatorParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9)
ENGINE_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType kind = AnimatorParameterType::Float;
    float defaultValue = 0;
    static void Reflect(RecordBuilder<AnimatorParameter>& r) {
        r.Field("name", &AnimatorParameter::name);
        r.Field("kind", &AnimatorParameter::kind);
        r.Field("defaultValue", &AnimatorParameter::defaultValue);
    }
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    static void Reflect(RecordBuilder<AnimatorState>& r) {
        r.Field("name", &AnimatorState::name);
        r.Field("clip", &AnimatorState::clip);
        r.Field("speed", &AnimatorState::speed);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    static void Reflect(RecordBuilder<AnimatorCondition>& r) {
        r.Field("parameter", &AnimatorCondition::parameter);
        r.Field("mode", &AnimatorCondition::mode);
        r.Field("threshold", &AnimatorCondition::threshold);
    }
};

struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;  // >= 0: also waits until the state has played this share of its clip
    static void Reflect(RecordBuilder<AnimatorTransition>& r) {
        r.Field("from", &AnimatorTransition::from);
        r.Field("to", &AnimatorTransition::to);
        r.Field("conditions", &AnimatorTransition::conditions);
        r.Field("exitTime", &AnimatorTransition::exitTime);
    }
};

class AnimatorController : public ScriptableObject {
    ENGINE_TYPE(AnimatorController, ScriptableObject)
public:
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimatorState* FindState(std::string_view name) const;
};

}  // namespace engine
