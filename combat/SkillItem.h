#pragma once
// The physics projectile of every skill: pushed once along its facing, it reports the objects with the
// target or clear tag that enter its trigger to its handlers, ends at its first target unless it
// penetrates, always ends at the clear tag, and removes itself after 5 s.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/physics3d/ICollisionListener.h"
#include "engine/physics3d/Rigidbody.h"

class SkillItem : public engine::Behaviour, public engine::ICollisionListener {
    ENGINE_TYPE(SkillItem, engine::Behaviour)
public:
    static constexpr float LifeTime = 5.0f;

    std::string clearTag;
    engine::Ref<engine::Rigidbody> itemBody;
    std::string targetTag;
    float moveSpeed = 1;
    engine::Action<engine::GameObject*> DelTriggerCallback;
    bool isPenetrate = false;

    SkillItem();
    void Init(float speed, const std::string& tag, bool penetrable);
    void Clear();
    void OnTriggerEnter(engine::Collider* other) override;
};
