/*
 * Both lookups scan their list from the front, so with duplicate names the first entry wins, and
 * an unknown name gives null. The returned pointer aims into the vector and dangles once that
 * vector reallocates.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

ENGINE_REGISTER_TYPE(AnimatorController) {
    t.Field("defaultState", &AnimatorController::defaultState);
    t.Field("parameters", &AnimatorController::parameters);
    t.Field("states", &AnimatorController::states);
    t.Field("transitions", &AnimatorController::transitions);
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
