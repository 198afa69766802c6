/*
 * Awake swaps the placeholder model under the holder for the player's current skin and subscribes
 * to the win and fail events. The handlers turn the event's payload into text, look for it in the
 * matching tag string and ask ModelCtrl for the pose. A missing model or skin is logged and the
 * level goes on, so the handlers check the controller before use.
 */
#include "lines/HelpPlayer.h"

#include "data/UserInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "common/EventUtil.h"
#include "common/GameEnums.h"
#include "framework/LoadAssetTool.h"
#include "lines/ModelCtrl.h"

using namespace engine;

ENGINE_REGISTER_TYPE(HelpPlayer) {
    t.Field("WinStringTag", &HelpPlayer::WinStringTag);
    t.Field("FailStringTag", &HelpPlayer::FailStringTag);
}

namespace {
// Event payloads may hold either string type; any other type gives empty text.
std::string TextOf(const std::any& arg) {
    if (arg.type() == typeid(std::string)) return std::any_cast<std::string>(arg);
    if (arg.type() == typeid(const char*)) return std::any_cast<const char*>(arg);
    return std::string();
}
}  // namespace

void HelpPlayer::Awake() {
    GameObject* holder = gameObject()->FindChild(ModelChildName);
    modelCtrl = holder ? holder->GetComponent<ModelCtrl>() : nullptr;
    // The holder must have exactly one child, since that child is taken as the placeholder to
    // replace.
    if (!holder || !modelCtrl || holder->childCount() != 1) {
        Log::Error(NoModelText);
    } else {
        skinModel = holder->GetChild(0)->transform();
        const std::string name = holder->GetChild(0)->name();
        const size_t at = name.find(SkinNameMarker);
        if (at != std::string::npos) {
            // The number after the marker is parsed, as 12 from "Skin_12", but SetSkin then
            // overwrites skinId with the player's current skin.
            skinId = std::atoi(name.substr(at + SkinNameMarker.size()).c_str());
            SetSkin();
        } else {
            Log::Format(LogLevel::Error, BadNameText, name);
        }
    }
    // Subscribed even when the model setup failed, which matches the unconditional removal in
    // OnDestroy.
    EventUtil::AddListener(GameEventID::GameWin, this, &HelpPlayer::OnGameWin);
    EventUtil::AddListener(GameEventID::FailTrigger, this, &HelpPlayer::OnFailTrigger);
}

void HelpPlayer::OnDestroy() {
    EventUtil::RemoveListener(GameEventID::GameWin, this, &HelpPlayer::OnGameWin);
    EventUtil::RemoveListener(GameEventID::FailTrigger, this, &HelpPlayer::OnFailTrigger);
}

void HelpPlayer::SetSkin() {
    skinId = UserInfo::CurSkinID();
    // The old figure goes before the new one is loaded, so a failed load leaves the holder empty.
    if (Transform* old = skinModel.get()) Object::Destroy(old->gameObject());
    skinModel = nullptr;
    Transform* model = nullptr;
    ModelCtrl* ctrl = modelCtrl.get();
    if (!LoadAssetTool::LoadModelSkin(skinId, model) || !model || !ctrl) {
        // The level plays on without a figure.
        Log::Error(NoSkinText);
        return;
    }
    model->SetParent(ctrl->transform(), false);
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalEulerAngles({0, 0, 0});
    model->SetLocalScale({1, 1, 1});
    skinModel = model;
    ctrl->Init(model, ModelStateType::idle);
}

void HelpPlayer::OnGameWin(const std::any& arg) {
    if (WinStringTag.find(TextOf(arg)) == std::string::npos) return;
    Log::Info(WinPoseText);
    if (ModelCtrl* ctrl = modelCtrl.get()) ctrl->SetState(ModelStateType::victory);
}

// The label is searched for inside the tag, so one tag can list several: "water" is found in
// "spikes,water".
void HelpPlayer::OnFailTrigger(const std::any& arg) {
    const std::string label = TextOf(arg);
    if (FailStringTag.find(label) == std::string::npos) return;
    Log::Format(LogLevel::Info, DiePoseText, label);
    if (ModelCtrl* ctrl = modelCtrl.get()) ctrl->SetState(ModelStateType::die);
}
