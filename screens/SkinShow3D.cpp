/*
 * Builds the preview stage and swaps the model on it. CreateStage copies the template and runs
 * Init, which finds the model controller; SetData then needs that controller as the parent of the
 * model copy and to pose it.
 */
#include "screens/SkinShow3D.h"

#include <string>

#include "data/SkinInfoDataConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "common/GameConst.h"
#include "common/TextFormat.h"
#include "framework/NodeHelp.h"
#include "lines/ModelCtrl.h"
#include "screens/SkinTable.h"

ENGINE_REGISTER_TYPE(SkinShow3D) {}

SkinShow3D* SkinShow3D::CreateStage() {
    auto* original = engine::Resources::Load<engine::GameObject>(StagePath);
    engine::GameObject* copy = original ? engine::Instantiate(original) : nullptr;
    auto* stage = copy ? copy->GetComponent<SkinShow3D>() : nullptr;
    // A copy that lacks the SkinShow3D component is destroyed, so a failed call leaves no stray
    // object.
    if (!stage) {
        engine::Log::Format(engine::LogLevel::Error, NoStageText, StagePath);
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    stage->Init();
    return stage;
}

void SkinShow3D::Init() {
    engine::Transform* holder = NodeHelp::FindTheChildNode(gameObject(), ModelRootName);
    mModelCtrl = holder ? holder->gameObject()->GetComponent<ModelCtrl>() : nullptr;
    if (!mModelCtrl) engine::Log::Format(engine::LogLevel::Error, NoRootText, ModelRootName);
}

void SkinShow3D::SetData(int skinId, ModelStateType modelState) {
    // The old model goes before the checks, so an unknown skin, a missing template or a missing
    // controller leaves the stage empty rather than showing the previous skin.
    if (engine::Transform* old = mModel.get()) engine::Object::Destroy(old->gameObject());
    mModel = nullptr;
    SkinInfoDataConfig* table = SkinTable::Get();
    SkinInfoData row;
    if (!table || !table->GetSkinCfg(skinId, row) || !row.skinTemplate || !mModelCtrl) return;
    engine::GameObject* copy = engine::Instantiate(row.skinTemplate.get(), mModelCtrl->transform());
    if (!copy) return;
    copy->SetName(text::ReplaceAll(copy->name(), GameConst::InstanceNameSuffix, GameConst::DefaultText));
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    mModel = copy->transform();
    // The controller gets the model last, once it is parented, renamed and centred on the
    // controller.
    mModelCtrl->Init(mModel.get(), modelState);
}
