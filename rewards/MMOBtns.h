#pragma once
// The HUD's reward-module buttons, handed to the module by the game's HUD. Init shows them while the
// module is accessible and hides them otherwise; the click callbacks are set by the module. Its screens
// and badges belong to the HUD pieces.
#include <functional>

#include "engine/core/Component.h"

class MMOBtns : public engine::Behaviour {
    ENGINE_TYPE(MMOBtns, engine::Behaviour)
public:
    std::function<void()> DelClickMMO;
    std::function<void()> DelClickSkin;
    std::function<void()> DelClickInvitation;

    // Shows or hides the buttons (this object's children) by whether the module is accessible.
    void Init();
    bool IsShown() const { return mIsShown; }

private:
    bool mIsShown = false;
};
