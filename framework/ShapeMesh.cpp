/*
 * Fills an outline with a triangle fan and shows it on a debug object that the caller's references
 * keep between calls. The first Build makes the object, its components and the shader reference;
 * later calls replace only the mesh and the colour.
 */
#include "framework/ShapeMesh.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

std::vector<int> ShapeMesh::Fan(size_t n) {
    std::vector<int> t;
    // Four vertices give 0,1,2 and 0,2,3; fewer than three give no triangles.
    for (size_t i = 2; i < n; ++i) t.insert(t.end(), {0, static_cast<int>(i - 1), static_cast<int>(i)});
    return t;
}

engine::GameObject* ShapeMesh::Build(engine::Ref<engine::GameObject>& go, engine::Ref<engine::MeshFilter>& mf,
                                     engine::Ref<engine::MeshRenderer>& mr, engine::Ref<engine::Shader>& shader,
                                     std::string_view objectName, engine::Vector3 at, std::string_view shaderName,
                                     std::string_view colorProperty, engine::Color color,
                                     const std::vector<engine::Vector3>& vertices) {
    // Also true once the object has been destroyed, so the next drawing makes a new one. The name,
    // position and shader name count only here.
    if (!go) {
        engine::GameObject* made = engine::GameObject::Create(std::string(objectName));
        made->transform()->SetPosition(at);
        go = made;
        mf = made->AddComponent<engine::MeshFilter>();
        mr = made->AddComponent<engine::MeshRenderer>();
        shader = engine::Shader::Find(shaderName);
    }
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(Fan(vertices.size()));
    // Normals are worked out from the triangles, so this has to follow SetTriangles.
    mesh->RecalculateNormals();
    // The filter takes ownership of the mesh, so each call hands over a new one.
    if (engine::MeshFilter* f = mf.get()) f->SetOwnedMesh(std::move(mesh));
    if (engine::MeshRenderer* r = mr.get()) {
        engine::Material* m = r->material();
        if (shader) m->SetShader(shader.get());
        m->SetColor(colorProperty, color);
    }
    return go.get();
}
