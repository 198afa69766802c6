#pragma once
// A level's trigger zone: armed by the finished line (GameEventID::EndDrag), it fires once when an object
// with its target tag enters (or leaves) it, reporting a win (WinTrigger) or a fail (FailTrigger) with its
// own label. A fail zone for lines obeys the remote LineIsTrigger switch.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics2d/Contact2DListener.h"
#include "lines/LinesEnums.h"
#include "lines/TriggerConfig.h"

namespace engine {
class Transform;
}

class LevelTrigger : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(LevelTrigger, engine::Behaviour)
public:
    static constexpr std::string_view WinText = "LevelTrigger: win zone fired";
    static constexpr std::string_view FailText = "LevelTrigger: fail zone fired at ";

    TriggerConfig mTriggerConfig;
    LevelTriggerType LvTriggerType = LevelTriggerType::Win;
    std::string triggerStringTag;
    bool isTrigger = true;

    void Awake() override;
    void OnDestroy() override;

    void Trigger();
    void Win();
    void Fail();
    void OnEndDraw(const std::any& arg);
    static std::string GetPath(const engine::Transform* transform);

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void Contact(engine::Collider2D* other, TriggerType moment);
};
