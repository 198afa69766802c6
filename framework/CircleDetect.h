#pragma once
// Circle test around a point, with a debug drawing of the circle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

class CircleDetect : public engine::Behaviour {
    ENGINE_TYPE(CircleDetect, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::Transform> attack;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::Shader> shader;

    static bool CircleAttack(engine::Transform* attacked, engine::Vector3 skillPostion, float radius);
    void ToDrawCircleSolid(engine::Transform* t, engine::Vector3 center, float radius);
    // Destroys the debug object (an ordinary operation, not the destruction hook).
    void OnDestoy();
    engine::GameObject* CreateMesh(const std::vector<engine::Vector3>& vertices);
};
