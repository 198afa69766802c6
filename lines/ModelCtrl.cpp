/*
 * Checks the shape of a skin model, files its pose objects by state and then switches between
 * them. Init has to succeed before SetState has poses to show.
 */
#include "lines/ModelCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using namespace engine;

ENGINE_REGISTER_TYPE(ModelCtrl) {}

bool ModelCtrl::Init(Transform* skin, ModelStateType state) {
    skinRoot = skin;
    if (!skin) {
        Log::Format(LogLevel::Error, BadRootText, "(none)");
        return false;
    }
    GameObject* root = skin->gameObject();
    if (root->childCount() != 1) {
        Log::Format(LogLevel::Error, BadRootText, root->name());
        return false;
    }
    GameObject* inner = root->GetChild(0);
    if (inner->childCount() != 3) {
        Log::Format(LogLevel::Error, BadPosesText, inner->childCount());
        return false;
    }
    // Clears poses left from an earlier skin, which would otherwise stay in any slot the new model
    // does not fill.
    for (auto& slot : stateObjects) slot = nullptr;
    // Poses are matched by name, so their order under the model does not matter. An unknown name
    // leaves a slot empty; Init still returns true, and SetState logs the gap.
    for (size_t i = 0; i < 3; ++i)
        for (int v = 0; v < 3; ++v)
            if (inner->GetChild(i)->name() == EnumName(static_cast<ModelStateType>(v))) stateObjects[v] = inner->GetChild(i);
    SetState(state);
    return true;
}

void ModelCtrl::SetState(ModelStateType state) {
    for (int i = 0; i < 3; ++i) {
        if (GameObject* pose = stateObjects[i].get())
            pose->SetActive(i == static_cast<int>(state));
        else
            Log::Format(LogLevel::Error, NoPoseText, EnumName(static_cast<ModelStateType>(i)));
    }
}
