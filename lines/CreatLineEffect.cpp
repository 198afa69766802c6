/*
 * SetAttract switches the object on or off, prepares the renderer and stores the target. Update
 * then lays the renderer's points evenly between this object and the target each frame, so the
 * line follows both as they move.
 */
#include "lines/CreatLineEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

using namespace engine;

ENGINE_REGISTER_TYPE(CreatLineEffect) {
    t.Field("LineMat", &CreatLineEffect::LineMat);
    t.Field("Target", &CreatLineEffect::Target);
    t.Field("LineRendererInsertPosCount", &CreatLineEffect::LineRendererInsertPosCount);
    t.Field("_LineRenderer", &CreatLineEffect::_LineRenderer);
    t.Field("IsAttract", &CreatLineEffect::IsAttract);
}

void CreatLineEffect::SetAttract(bool isAttract, Transform* target) {
    gameObject()->SetActive(isAttract);
    SetEffectMesh();
    Target = target;
    IsAttract = isAttract;
}

void CreatLineEffect::SetEffectMesh() {
    // The renderer is looked up only here, so unless it is assigned in the scene, Update draws
    // nothing before this method has run.
    if (!_LineRenderer) _LineRenderer = GetComponent<LineRenderer>();
    LineRenderer* line = _LineRenderer.get();
    if (!line) return;
    line->SetPositionCount(LineRendererInsertPosCount);
    if (Material* m = LineMat.get()) line->SetSharedMaterial(m);
}

void CreatLineEffect::Update() {
    LineRenderer* line = _LineRenderer.get();
    Transform* target = Target.get();
    if (!IsAttract || !line || !target) return;
    const int count = line->positionCount();
    // A single point would make the divisor count - 1 zero. With 5 points, t takes the values 0,
    // 0.25, 0.5, 0.75 and 1, so both ends are met exactly.
    if (count < 2) return;
    const Vector3 from = transform()->position(), to = target->position();
    for (int i = 0; i < count; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.0f, 1.0f);
        line->SetPosition(i, Vector3::Lerp(from, to, t));
    }
}
