/*
 * Tests whether a transform lies within a radius of a point, and separately builds a debug mesh of
 * such a circle through ShapeMesh.
 */
#include "framework/CircleDetect.h"

#include "framework/ShapeMesh.h"

ENGINE_REGISTER_TYPE(CircleDetect) { t.Field("attack", &CircleDetect::attack); }

bool CircleDetect::CircleAttack(engine::Transform* attacked, engine::Vector3 skillPostion, float radius) {
    // The edge counts as inside: at radius 5 a distance of exactly 5 hits. A null transform is a
    // miss.
    return attacked && radius >= engine::Vector3::Distance(attacked->position(), skillPostion);
}

void CircleDetect::ToDrawCircleSolid(engine::Transform* t, engine::Vector3 center, float radius) {
    if (!t) return;
    std::vector<engine::Vector3> v;
    // 100 steps of 3.6 degrees make a full turn: point 25 lies at 90 degrees, and the last, at
    // 356.4, does not repeat the first.
    for (int i = 0; i < 100; ++i)
        v.push_back(engine::Quaternion::AngleAxis(static_cast<float>(i) * 3.6f, engine::Vector3::up()) * t->forward() * radius +
                    center);
    CreateMesh(v);
}

void CircleDetect::OnDestoy() {
    if (engine::GameObject* g = go.get()) engine::Object::Destroy(g);
    go = nullptr;
}

engine::GameObject* CircleDetect::CreateMesh(const std::vector<engine::Vector3>& vertices) {
    return ShapeMesh::Build(go, mf, mr, shader, "CircleDebug", {0, 0.01f, 0}, ShapeMesh::CircleShader,
                            ShapeMesh::CircleColorProperty, {1, 0, 0, 0.5f}, vertices);
}
