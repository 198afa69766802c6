#pragma once
// An awaited event that ends a tutorial step: the first of its UI event and game event (None: not
// awaited) runs the step's scene event, and then it stops listening.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "common/GameEnums.h"

class GuideEvent : public engine::Behaviour {
    ENGINE_TYPE(GuideEvent, engine::Behaviour)
public:
    UIEventID uiEventID = UIEventID::None;
    GameEventID gameEventID = GameEventID::None;
    engine::SceneEvent<> onTriggerAction;

    void Start() override;
    void OnDestroy() override { Unsubscribe(); }
    void GuideCallBack(const std::any& arg);

private:
    void Unsubscribe();
};
