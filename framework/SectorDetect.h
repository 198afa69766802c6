#pragma once
// Sector test in front of an attacker, with a debug drawing of the sector.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

class SectorDetect : public engine::Behaviour {
    ENGINE_TYPE(SectorDetect, engine::Behaviour)
public:
    engine::Ref<engine::Transform> attacked;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::Shader> shader;

    static bool UmbrellaAttact(engine::Transform* attacker, engine::Transform* attacked, float angle, float radius);
    void ToDrawSectorSolid(engine::Transform* t, engine::Vector3 center, float angle, float radius);
    // Destroys the debug object (an ordinary operation, not the destruction hook).
    void OnDestoy();
    engine::GameObject* CreateMesh(const std::vector<engine::Vector3>& vertices);
};
