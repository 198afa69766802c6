#pragma once
// A spawner: from its creation, every `interval` seconds while `timer` lasts, it drops a copy of
// TemplateItem at its own position under its grandparent and pushes the copy's body once. In a level the
// copies never go above the level's copy, so they go with the level.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class TimedCreateItem : public engine::Behaviour {
    ENGINE_TYPE(TimedCreateItem, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> TemplateItem;
    float timer = 0;
    float interval = 0;
    engine::Vector3 AddForceValue;
    float multiplier = 1;
    int spawned = 0;
    void Update() override;

private:
    engine::Transform* CopiesParent() const;
    float elapsed = 0;
};
