#pragma once
// A straight effect line from its own object to a target, shown while IsAttract; no level code
// references it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

class CreatLineEffect : public engine::Behaviour {
    ENGINE_TYPE(CreatLineEffect, engine::Behaviour)
public:
    engine::Ref<engine::Material> LineMat;
    engine::Ref<engine::Transform> Target;
    int LineRendererInsertPosCount = 10;
    engine::Ref<engine::LineRenderer> _LineRenderer;
    bool IsAttract = false;

    void SetAttract(bool isAttract, engine::Transform* target);
    void SetEffectMesh();
    void Update() override;
};
