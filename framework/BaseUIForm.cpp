/*
 * Runs the lifecycle of a form and passes its service calls on to the shared managers. Display
 * activates the form and ends in Init, which finds controls, adds listeners and fills data; Hiding
 * deactivates it and ends in Exit, which removes the listeners. Redisplay and Freeze touch no
 * listeners, so those added by Init stay in place while another form covers this one.
 */
#include "framework/BaseUIForm.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/AudioManager.h"
#include "framework/NodeHelp.h"
#include "framework/UIManager.h"
#include "framework/UIMaskMgr.h"

ENGINE_REGISTER_TYPE(BaseUIForm) {
    t.Field("_CurrentUIType", &BaseUIForm::_CurrentUIType);
    t.Operation("CloseUIForm", &BaseUIForm::CloseUIForm);
}

void BaseUIForm::Display() {
    gameObject()->SetActive(true);
    if (IsPopUp()) UIMaskMgr::GetInstance()->SetMaskWindow(gameObject(), _CurrentUIType.UIForms_LucencyType);
    Init();
}

void BaseUIForm::Redisplay() {
    gameObject()->SetActive(true);
    if (IsPopUp()) UIMaskMgr::GetInstance()->SetMaskWindow(gameObject(), _CurrentUIType.UIForms_LucencyType);
}

void BaseUIForm::Freeze() { gameObject()->SetActive(true); }

void BaseUIForm::Hiding() {
    gameObject()->SetActive(false);
    if (IsPopUp()) UIMaskMgr::GetInstance()->CancelMaskWindow(gameObject());
    Exit();
}

void BaseUIForm::Exit() { ListenerRemove(); }

// Binding comes first because the two later steps may use the controls it finds. Every Display
// gets here, so whatever ListenerAdd adds must be dropped by ListenerRemove, or a reopened form
// would react twice to one click.
void BaseUIForm::Init() {
    Binding();
    ListenerAdd();
    SetData();
}

void BaseUIForm::BindBtn(engine::Button* btn, std::function<void()> callback) {
    // A missing control is logged and skipped, so the remaining bindings of the form still go on.
    if (!btn) {
        engine::Log::Format(engine::LogLevel::Error, StaticType().name, ": BindBtn given no button on ",
                            _UIName);
        return;
    }
    btn->onClick.AddListener(engine::BindAlive(this, &BaseUIForm::PlayBtnClickAudio), this);
    btn->onClick.AddListener(
        [callback = std::move(callback)] {
            // Calling an empty std::function throws; with this test such a button just plays its
            // sound.
            if (callback) callback();
        },
        this);
}

void BaseUIForm::PlayBtnClickAudio() { PlayAudio(BtnClickAudioName); }

void BaseUIForm::PlayAudio(std::string_view key) { AudioManager::PlayAudioEffectUI(key); }

void BaseUIForm::OpenUIForm(std::string_view uiFormName, std::any data) {
    UIManager::GetInstance()->ShowUIForms(uiFormName, std::move(data));
}

void BaseUIForm::CloseUIForm() { UIManager::GetInstance()->CloseUIForms(_UIName); }

void BaseUIForm::RigisterButtonObjectEvent(std::string_view buttonName, VoidDelegate delHandle) {
    engine::Transform* node = NodeHelp::FindTheChildNode(gameObject(), buttonName);
    if (!node) return;
    EventTriggerListener::Get(node->gameObject())->onClick = std::move(delHandle);
}

void BaseUIForm::SendMessage(std::string_view msgType, std::string msgName, std::any msgContent) {
    MessageCenter::SendMessage(msgType, KeyValuesUpdate(std::move(msgName), std::move(msgContent)));
}
