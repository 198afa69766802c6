#pragma once
// A spinning wheel: keeps mRig turning at `size` degrees per second and grabs each body with its tag that
// enters its trigger with a joint of joinType (one joint of each kind; a later body replaces the earlier).
#include "engine/core/Component.h"
#include "engine/physics2d/Contact2DListener.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "lines/LinesEnums.h"

class RoateTool : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(RoateTool, engine::Behaviour)
public:
    TagType tagType = TagType::Rock;
    float size = 1;
    engine::Ref<engine::Rigidbody2D> mRig;
    JoinType joinType = JoinType::Fixed;

    void FixedUpdate() override;
    void Join(JoinType type, engine::Collider2D* collider);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
