#pragma once
// Blinks its sprite for one second (alpha to 0.8 and back, four times), then hides HideObj.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

class TriggerBlink : public engine::Behaviour {
    ENGINE_TYPE(TriggerBlink, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> HideObj;
    void Awake() override;
    void Blink();

private:
    engine::Ref<engine::SpriteRenderer> sprite;
};
