/*
 * Tests whether a target lies within an angle and a radius of the attacker's forward direction,
 * and draws such a sector as a mesh. The test is static; drawing passes its points to CreateMesh,
 * which keeps one debug object in go until OnDestoy clears it.
 */
#include "framework/SectorDetect.h"

#include <cmath>

#include "framework/ShapeMesh.h"

ENGINE_REGISTER_TYPE(SectorDetect) { t.Field("attacked", &SectorDetect::attacked); }

bool SectorDetect::UmbrellaAttact(engine::Transform* attacker, engine::Transform* attacked, float angle, float radius) {
    if (!attacker || !attacked) return false;
    const engine::Vector3 d = attacked->position() - attacker->position();
    // Rounding can push the dot product just past 1, where acos gives NaN and a target straight
    // ahead would be missed.
    const float dot = std::clamp(engine::Vector3::Dot(d.normalized(), attacker->forward()), -1.0f, 1.0f);
    // angle is the full opening: at 90, a target 40 degrees off forward can be hit, one 50 degrees
    // off cannot.
    return std::acos(dot) * 57.29578f < angle * 0.5f && d.magnitude() < radius;
}

void SectorDetect::ToDrawSectorSolid(engine::Transform* t, engine::Vector3 center, float angle, float radius) {
    if (!t) return;
    // The centre goes first because the fan joins each triangle to vertex 0; the 100 rim points
    // after it give 99 triangles.
    std::vector<engine::Vector3> v{center};
    for (int i = -1; i < 99; ++i) {
        const float a = angle / 100.0f * static_cast<float>(i) - angle * 0.5f;
        v.push_back(engine::Quaternion::AngleAxis(a, engine::Vector3::up()) * t->forward() * radius + center);
    }
    CreateMesh(v);
}

void SectorDetect::OnDestoy() {
    if (engine::GameObject* g = go.get()) engine::Object::Destroy(g);
    go = nullptr;
}

engine::GameObject* SectorDetect::CreateMesh(const std::vector<engine::Vector3>& vertices) {
    return ShapeMesh::Build(go, mf, mr, shader, "SectorDebug", {0, 0.1f, 0.5f}, ShapeMesh::SolidShader, "_Color",
                            engine::Color::red(), vertices);
}
