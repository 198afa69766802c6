#pragma once
// Rectangle test ahead of an attacker, with a debug drawing of the rectangle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

class RectangDetect : public engine::Behaviour {
    ENGINE_TYPE(RectangDetect, engine::Behaviour)
public:
    engine::Ref<engine::Transform> attacked;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::Shader> shader;

    static bool RectAttackJubge(engine::Transform* attacker, engine::Transform* attacked, float forwardDistance, float rightDistance);
    void ToDrawRectangleSolid(engine::Transform* t, engine::Vector3 bottomMiddle, float length, float width);
    // Destroys the debug object (an ordinary operation, not the destruction hook).
    void OnDestoy();
    engine::GameObject* CreateMesh(const std::vector<engine::Vector3>& vertices);
};
