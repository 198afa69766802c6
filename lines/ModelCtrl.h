#pragma once
// Poses a skin model: its root's one child holds three pose objects named idle, victory and die, and
// SetState shows one of them and hides the others.
#include <string_view>

#include "engine/core/Component.h"
#include "lines/LinesEnums.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ModelCtrl : public engine::Behaviour {
    ENGINE_TYPE(ModelCtrl, engine::Behaviour)
public:
    static constexpr std::string_view BadRootText = "ModelCtrl: a skin model needs exactly one child: ";
    static constexpr std::string_view BadPosesText = "ModelCtrl: a skin model needs three poses, it has ";
    static constexpr std::string_view NoPoseText = "ModelCtrl: no pose object for ";

    engine::Ref<engine::GameObject> stateObjects[3];
    engine::Ref<engine::Transform> skinRoot;

    // Returns whether the model had the right shape.
    bool Init(engine::Transform* skin, ModelStateType state);
    void SetState(ModelStateType state);
};
