#pragma once
// The preview stage of the skin screens: a camera looking at a model anchor (the child named
// ModelRootName), under which SetData puts a copy of one skin's model in one pose. The stage template is
// loaded from StagePath; each screen makes its own copy and destroys it when it hides.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/SkinPose.h"

namespace engine {
class Transform;
}

class SkinShow3D : public engine::Behaviour {
    ENGINE_TYPE(SkinShow3D, engine::Behaviour)
public:
    static constexpr std::string_view StagePath = "ui/skin/SkinShow3D";
    static constexpr std::string_view ModelRootName = "ModelCtrl";
    static constexpr std::string_view NoRootText = "SkinShow3D: the stage has no model anchor named ";
    static constexpr std::string_view NoStageText = "SkinShow3D: no preview stage at ";
    static constexpr std::string_view BadModelText =
        "SkinShow3D: a skin model needs one child holding the idle, victory and die poses: ";

    // The model anchor and the shown model copy (or none).
    engine::Ref<engine::Transform> mModelCtrl;
    engine::Ref<engine::Transform> mModel;

    // A new copy of the stage template, initialised; nullptr (logged) when the template is missing.
    static SkinShow3D* CreateStage();

    // Finds the model anchor among the children.
    void Init();
    // Replaces the shown model by a copy of skin `skinId`'s model in `modelState`; a skin the table
    // does not know shows no model.
    void SetData(int skinId, SkinPose modelState);
    // Shows the pose child named after `state` of the model's single child and hides the others; any
    // other shape is logged.
    static bool ShowPose(engine::Transform* model, SkinPose state);
};
