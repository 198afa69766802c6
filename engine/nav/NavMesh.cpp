#include "engine/nav/NavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                    const NavMeshBuildSettings& settings) {
    return NavSystem::Get().Build(vertices, triangles, settings);
}

bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings) {
    std::vector<Vector3> verts;
    std::vector<int> tris;
    auto add = [&](MeshFilter* f) {
        Mesh* mesh = f ? f->mesh() : nullptr;
        if (!mesh || !f->gameObject()->activeInHierarchy()) return;
        const int base = static_cast<int>(verts.size());
        const Matrix4x4 m = f->transform()->localToWorldMatrix();
        for (const Vector3& v : mesh->vertices()) verts.push_back(m.MultiplyPoint3x4(v));
        for (int i : mesh->triangles()) tris.push_back(base + i);
    };
    for (Scene* scene : World::Get().Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (NavMeshSurface* s : root->GetComponentsInChildren<NavMeshSurface>()) {
                if (!s->isActiveAndEnabled()) continue;
                if (s->includeChildren())
                    for (MeshFilter* f : s->GetComponentsInChildren<MeshFilter>()) add(f);
                else
                    add(s->GetComponent<MeshFilter>());
            }
    return NavSystem::Get().Build(verts, tris, settings);
}

void NavMesh::Clear() { NavSystem::Get().Clear(); }
bool NavMesh::HasMesh() { return NavSystem::Get().HasMesh(); }
bool NavMesh::SamplePosition(Vector3 point, Vector3& onMesh, float maxDistance) {
    return NavSystem::Get().SamplePosition(point, onMesh, maxDistance);
}
std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to) { return NavSystem::Get().CalculatePath(from, to); }

}  // namespace engine
