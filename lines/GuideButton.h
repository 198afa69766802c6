#pragma once
// A button that ends a tutorial step once: its click runs the step's scene event, then sends the UI
// event and the game event it names (None: not sent).
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Button.h"
#include "common/GameEnums.h"

class GuideButton : public engine::Behaviour {
    ENGINE_TYPE(GuideButton, engine::Behaviour)
public:
    engine::Ref<engine::Button> btn;
    UIEventID uiEventID = UIEventID::None;
    GameEventID gameEventID = GameEventID::None;
    engine::SceneEvent<> onTriggerAction;

    void Start() override { Init(); }
    void Init();
    void Callback();
    void SendEvent();
};
