#pragma once
// The preview stage of the skin screens: a camera looking at the stage's model controller (the child
// named ModelRootName), under which SetData puts a copy of one skin's model and poses it through that
// controller. The stage template is loaded from StagePath; each screen makes its own copy and destroys it
// when it hides.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "lines/LinesEnums.h"

namespace engine {
class Transform;
}
class ModelCtrl;

class SkinShow3D : public engine::Behaviour {
    ENGINE_TYPE(SkinShow3D, engine::Behaviour)
public:
    static constexpr std::string_view StagePath = "ui/skin/SkinShow3D";
    static constexpr std::string_view ModelRootName = "ModelCtrl";
    static constexpr std::string_view NoRootText = "SkinShow3D: the stage has no model controller named ";
    static constexpr std::string_view NoStageText = "SkinShow3D: no preview stage at ";

    // The stage's model controller and the shown model copy (or none).
    engine::Ref<ModelCtrl> mModelCtrl;
    engine::Ref<engine::Transform> mModel;

    // A new copy of the stage template, initialised; nullptr (logged) when the template is missing.
    static SkinShow3D* CreateStage();

    // Finds the model controller among the children.
    void Init();
    // Replaces the shown model by a copy of skin `skinId`'s model, posed by the model controller in
    // `modelState`; a skin the table does not know shows no model.
    void SetData(int skinId, ModelStateType modelState);
};
