/*
 * Tests a target's offset against a rectangle by projecting it on the attacker's forward and right
 * axes, and draws such a rectangle as a mesh. The test is static and keeps no state. Drawing goes
 * through CreateMesh, which reuses the object in go until OnDestoy clears it.
 */
#include "framework/RectangDetect.h"

#include <cmath>

#include "framework/ShapeMesh.h"

ENGINE_REGISTER_TYPE(RectangDetect) { t.Field("attacked", &RectangDetect::attacked); }

bool RectangDetect::RectAttackJubge(engine::Transform* attacker, engine::Transform* attacked, float forwardDistance,
                                    float rightDistance) {
    if (!attacker || !attacked) return false;
    const engine::Vector3 d = attacked->position() - attacker->position();
    const float f = engine::Vector3::Dot(d, attacker->forward());
    if (!(f > 0 && f <= forwardDistance)) return false;
    // rightDistance is a half-width: with forwardDistance 5 and rightDistance 2, a target 5 ahead
    // and 1.9 aside is inside, one 2 aside is not.
    return std::fabs(engine::Vector3::Dot(d, attacker->right())) < rightDistance;
}

void RectangDetect::ToDrawRectangleSolid(engine::Transform* t, engine::Vector3 bottomMiddle, float length, float width) {
    if (!t) return;
    const engine::Vector3 r = t->right(), f = t->forward();
    // The corners must go round the outline, near left first, for the fan to fill it; width 2
    // spans 4.
    CreateMesh({bottomMiddle - r * width, bottomMiddle - r * width + f * length, bottomMiddle + r * width + f * length,
                bottomMiddle + r * width});
}

void RectangDetect::OnDestoy() {
    if (engine::GameObject* g = go.get()) engine::Object::Destroy(g);
    go = nullptr;
}

engine::GameObject* RectangDetect::CreateMesh(const std::vector<engine::Vector3>& vertices) {
    return ShapeMesh::Build(go, mf, mr, shader, "RectangleDebug", {0, 0.1f, 0}, ShapeMesh::SolidShader, "_Color",
                            engine::Color::red(), vertices);
}
