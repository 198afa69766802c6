#pragma once
// The settings pop-up: sound and vibration switches, each a pair of buttons of which only the one for the
// current state shows (a click switches to the other state), the privacy-policy and user-agreement
// hand-overs to the publisher SDK, and two close buttons. The buttons and the agreement's address are
// scene data of the form template.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "framework/BaseUIForm.h"

namespace engine {
class Button;
}

class UISetting : public BaseUIForm {
    ENGINE_TYPE(UISetting, BaseUIForm)
public:
    static constexpr std::string_view FormName = "UISetting";

    UISetting();

    engine::Ref<engine::Button> Button_Exit;
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_SoundON;
    engine::Ref<engine::Button> Button_SoundOFF;
    engine::Ref<engine::Button> Button_ShakeON;
    engine::Ref<engine::Button> Button_ShakeOFF;
    engine::Ref<engine::Button> Button_Privacy;
    engine::Ref<engine::Button> Button_User;
    // The user agreement's address, opened in the browser.
    std::string UserUrl;
    // Not read: the privacy policy is the SDK's own pop-up.
    std::string PrivacyUrl;

    void Binding() override {}
    void ListenerAdd() override;
    void SetData() override;
    void ListenerRemove() override;

    // Writes the saved switches back through SettingUtilty (so the volumes are set again) and shows the
    // matching buttons.
    void RefreshSettingState();
    // Saves the sound switch, sets both volumes to 1 or 0, and shows the button of that state.
    void SetSoundSwitch(bool isON);
    // Saves the vibration switch and shows the button of that state.
    void SetShakeSwitch(bool isON);
    void SetActive(bool isActive);

private:
    void OnSoundOFFClick() { SetSoundSwitch(true); }
    void OnSoundONClick() { SetSoundSwitch(false); }
    void OnShakeOFFClick() { SetShakeSwitch(true); }
    void OnShakeONClick() { SetShakeSwitch(false); }
    void OnCloseClick();
    void OnPrivacyClick();
    void OnUserClick();
};
