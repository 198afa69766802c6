/*
 * Runs both switches through one path: a click handler passes the wanted state to SetSoundSwitch
 * or SetShakeSwitch, which saves it and then shows the matching button. SetData sends the saved
 * values through the same setters, so opening the form and clicking in it follow the same rule.
 * The buttons come from the registered scene fields, which is why Binding has nothing to look up.
 * ListenerAdd and ListenerRemove cover the same eight buttons and must be kept in step.
 */
#include "screens/UISetting.h"

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/SettingUtilty.h"
#include "framework/UIManager.h"
#include "sdk/ORXSDKManager.h"

ENGINE_REGISTER_TYPE(UISetting) {
    t.Field("Button_Exit", &UISetting::Button_Exit);
    t.Field("Button_Close", &UISetting::Button_Close);
    t.Field("Button_SoundON", &UISetting::Button_SoundON);
    t.Field("Button_SoundOFF", &UISetting::Button_SoundOFF);
    t.Field("Button_ShakeON", &UISetting::Button_ShakeON);
    t.Field("Button_ShakeOFF", &UISetting::Button_ShakeOFF);
    t.Field("Button_Privacy", &UISetting::Button_Privacy);
    t.Field("Button_User", &UISetting::Button_User);
    t.Field("UserUrl", &UISetting::UserUrl);
    t.Field("PrivacyUrl", &UISetting::PrivacyUrl);
}

namespace {

// A button missing from the template is skipped, so the other one of its pair is still updated.
void ShowButton(engine::Button* button, bool visible) {
    if (button) button->gameObject()->SetActive(visible);
}

}  // namespace

// Set in the constructor, so the form already counts as a pop-up before any of its other methods
// can run.
UISetting::UISetting() { CurrentUIType().UIForms_Type = UIFormType::PopUp; }

void UISetting::ListenerAdd() {
    // Each button is named after the state it shows, not the one it leads to. With sound saved as
    // off only Button_SoundOFF is visible; its click calls SetSoundSwitch(true), which saves the
    // switch, shows Button_SoundON and hides Button_SoundOFF.
    BindBtn(Button_SoundOFF.get(), engine::BindAlive(this, &UISetting::OnSoundOFFClick));
    BindBtn(Button_SoundON.get(), engine::BindAlive(this, &UISetting::OnSoundONClick));
    BindBtn(Button_ShakeOFF.get(), engine::BindAlive(this, &UISetting::OnShakeOFFClick));
    BindBtn(Button_ShakeON.get(), engine::BindAlive(this, &UISetting::OnShakeONClick));
    BindBtn(Button_Exit.get(), engine::BindAlive(this, &UISetting::OnCloseClick));
    BindBtn(Button_Close.get(), engine::BindAlive(this, &UISetting::OnCloseClick));
    BindBtn(Button_Privacy.get(), engine::BindAlive(this, &UISetting::OnPrivacyClick));
    BindBtn(Button_User.get(), engine::BindAlive(this, &UISetting::OnUserClick));
}

void UISetting::ListenerRemove() {
    for (engine::Button* button :
         {Button_SoundOFF.get(), Button_SoundON.get(), Button_ShakeOFF.get(), Button_ShakeON.get(),
          Button_Exit.get(), Button_Close.get(), Button_Privacy.get(), Button_User.get()})
        if (button) button->onClick.RemoveAllListeners();
}

void UISetting::SetData() {
    // Turned on at each SetData, whatever active state the template gave it.
    ShowButton(Button_Privacy.get(), true);
    RefreshSettingState();
}

void UISetting::RefreshSettingState() {
    SetShakeSwitch(SettingUtilty::GetShakeIsON());
    SetSoundSwitch(SettingUtilty::GetSoundIsON());
}

void UISetting::SetSoundSwitch(bool isON) {
    SettingUtilty::SetSound(isON);
    // The two calls take opposite flags, so of a complete pair exactly one button is active.
    ShowButton(Button_SoundON.get(), isON);
    ShowButton(Button_SoundOFF.get(), !isON);
}

void UISetting::SetShakeSwitch(bool isON) {
    SettingUtilty::SetShake(isON);
    ShowButton(Button_ShakeON.get(), isON);
    ShowButton(Button_ShakeOFF.get(), !isON);
}

void UISetting::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

// Closing goes through the UIManager under the form's own name; the form does not hide or destroy
// itself here.
void UISetting::OnCloseClick() { UIManager::GetInstance()->CloseUIForms(UIName()); }

void UISetting::OnPrivacyClick() { ORXSDKManager::Instance()->OpenPolicyPop(); }

// The platform hands the address to the browser as one argument of its own; no shell reads it.
void UISetting::OnUserClick() { ORXSDKManager::Instance()->OpenUrlByBrowser(UserUrl); }
