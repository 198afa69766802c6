#pragma once
// The HUD's entry buttons into the reward module (hub, skin pieces, invitation code), handed to the
// module by the game's HUD. Init shows the hub and skin buttons while the module is accessible and the
// invitation button while the player may still enter a code; the click callbacks are set by the module.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

class MMOBtns : public engine::Behaviour {
    ENGINE_TYPE(MMOBtns, engine::Behaviour)
public:
    // The HUD pieces' template (resources/mmo/MMOHud.json): this component's object and the level bar,
    // laid out for a full-screen 1080 x 1920 canvas; the game's fixed HUD form places it and hands both
    // pieces over through the module's SetMMOUI.
    static constexpr std::string_view HudTemplatePath = "mmo/MMOHud";
    // Values of the entry-shown reports.
    static constexpr std::string_view HubEntryShownValue = "Outcoin_Entry_Show";
    static constexpr std::string_view SkinEntryShownValue = "Skin_Entry_Show";

    std::function<void()> DelClickMMO;
    std::function<void()> DelClickSkin;
    std::function<void()> DelClickInvitation;

    void Awake() override;
    void Init();
    // The module is on but not accessible, and the remote switch lets the player enter a code.
    bool mIsInvitable() const;
    // The hub button is shown.
    bool IsShown() const;

    engine::Button* HubButton() const;
    engine::Button* SkinButton() const;
    engine::Button* InvitationButton() const;

private:
    // Binds the three buttons once.
    void Bind();
    void OnClickOutcoin();
    void OnClickSkin();
    void OnClickInvitationCode();

    engine::Ref<engine::Button> mBtnOutcoin;
    engine::Ref<engine::Button> mBtnSkin;
    engine::Ref<engine::Button> mBtnInvitationCode;
    bool mIsBound = false;
};
