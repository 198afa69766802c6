#pragma once
// A zone that, armed by the first line (or always, with isLoop), fires on a matching contact: a log line,
// an optional sound and particle effect, its scene event, and it disarms itself and the action zones
// below it.
#include <any>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Contact2DListener.h"
#include "lines/ActionTriggerConfig.h"

class ActionTrigger : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(ActionTrigger, engine::Behaviour)
public:
    static constexpr std::string_view FiredPrefix = "ActionTrigger: fired ";

    bool isDisregardTag = false;
    ActionTriggerConfig triggerConfig;
    engine::Ref<engine::GameObject> particle;
    TriggerSoundName SoundName = TriggerSoundName::None;
    bool isLoop = false;
    int firedCount = 0;

    bool ISTrigger() const { return mIsTrigger; }
    void SetISTrigger(bool v) { mIsTrigger = v; }

    void Awake() override;
    void OnDestroy() override;
    void OnEndDraw(const std::any& arg);
    void Trigger();
    void DestroyObject(engine::GameObject* target);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool mIsTrigger = true;
};
