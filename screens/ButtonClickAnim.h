#pragma once
// A jelly squash of the button it sits on, on every click. Its click listener is added while the
// component is enabled and removed (that one only; the form's own listeners stay) when it is disabled.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"

ENGINE_ENUM(BtnClcikType, int, None = 0, Jelly = 1)

class ButtonClickAnim : public engine::Behaviour {
    ENGINE_TYPE(ButtonClickAnim, engine::Behaviour)
public:
    BtnClcikType clcikType = BtnClcikType::None;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClcik();
    // Scale 1, then a punch of the scale by (-0.2, -0.2, 0) over 0.4 s (vibrato 12, elasticity 0.5).
    void Jelly();

private:
    engine::Ref<engine::Button> mButton;
};
