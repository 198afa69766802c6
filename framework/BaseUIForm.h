#pragma once
// Base of every screen: a component on the root of a form template that the form manager loads, shows
// and hides. It fixes the lifecycle every screen follows (find controls, subscribe, fill; show, cover,
// uncover, hide, unsubscribe), puts the shared mask behind pop-up forms, and offers screens button
// binding with the click sound, opening and closing forms, UI sounds, a per-object pointer listener and
// the message centre.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "framework/EventTriggerListener.h"
#include "framework/KeyValuesUpdate.h"
#include "framework/MessageCenter.h"
#include "framework/SoundName.h"
#include "framework/UIType.h"

namespace engine {
class Button;
}

class BaseUIForm : public engine::Behaviour {
    ENGINE_TYPE(BaseUIForm, engine::Behaviour)
public:
    using VoidDelegate = EventTriggerListener::VoidDelegate;

    // Clip name of the button-click sound.
    static constexpr std::string_view BtnClickAudioName = SoundName::BtnClickSound;

    // Layer, show mode and mask; a screen sets its layer in its constructor (designer data may too).
    UIType& CurrentUIType() { return _CurrentUIType; }
    const UIType& CurrentUIType() const { return _CurrentUIType; }
    void SetCurrentUIType(const UIType& type) { _CurrentUIType = type; }
    // The name the form was loaded under; set by the form manager.
    const std::string& UIName() const { return _UIName; }
    void SetUIName(std::string name) { _UIName = std::move(name); }

    // The argument of the latest show of this form, set before the form is shown (empty for none).
    std::any ParamData;

    // ---- lifecycle, driven by the form manager ----
    // Finds the form's child controls.
    virtual void Binding() = 0;
    // Undoes ListenerAdd: removes the listeners of the form's buttons and its event subscriptions.
    virtual void ListenerRemove() = 0;
    // Shows the form for the first time or after it was hidden: activates it, raises the mask behind a
    // pop-up, then Init.
    virtual void Display();
    // Binds buttons and subscribes to events.
    virtual void ListenerAdd() = 0;
    // Shows the form again when the form above it goes: activates it and raises the mask of a pop-up;
    // no Init.
    virtual void Redisplay();
    // The leave step of Hiding: ListenerRemove.
    virtual void Exit();
    // Fills the form, usually from ParamData.
    virtual void SetData() = 0;
    // Binding, ListenerAdd, SetData.
    virtual void Init();
    // Deactivates the form, drops the mask of a pop-up, then Exit.
    virtual void Hiding();
    // Keeps the form visible under a stacked form.
    virtual void Freeze();
    // The form is shown again while it is shown (mode Normal), with its new ParamData: by default nothing
    // (the form keeps what it shows); a form that shows its argument refills itself.
    virtual void ShownAgain() {}

    // ---- services for screens ----
    // Adds two listeners to the button's click: the click sound, then `callback`.
    void BindBtn(engine::Button* btn, std::function<void()> callback);
    void PlayBtnClickAudio();
    // Plays the UI sound of that clip name.
    void PlayAudio(std::string_view key);
    void OpenUIForm(std::string_view uiFormName, std::any data = {});
    // Closes this form under the name it was loaded under.
    void CloseUIForm();
    // Sets the click callback of the pointer listener on the descendant named `buttonName`, replacing an
    // earlier one; nothing when there is no such descendant.
    void RigisterButtonObjectEvent(std::string_view buttonName, VoidDelegate delHandle);
    void SendMessage(std::string_view msgType, std::string msgName, std::any msgContent);
    template <typename T, typename R>
    void ReceiveMessage(std::string_view messagType, T* obj, R (T::*handler)(const KeyValuesUpdate&)) {
        MessageCenter::AddMsgListener(messagType, obj, handler);
    }
    void ReceiveMessage(std::string_view messagType, void (*handler)(const KeyValuesUpdate&)) {
        MessageCenter::AddMsgListener(messagType, handler);
    }

private:
    bool IsPopUp() const { return _CurrentUIType.UIForms_Type == UIFormType::PopUp; }

    UIType _CurrentUIType;
    std::string _UIName;
};
