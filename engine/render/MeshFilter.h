#pragma once
// Holds the mesh a MeshRenderer on the same object draws: a shared mesh asset, a primitive by name, or
// a mesh the filter owns (replaced meshes it owned are freed).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
    ENGINE_TYPE(MeshFilter, Component)
public:
    ~MeshFilter() override;
    Mesh* mesh() const { return mMesh.get(); }
    Mesh* sharedMesh() const { return mMesh.get(); }
    void SetMesh(Mesh* mesh);
    void SetSharedMesh(Mesh* mesh) { SetMesh(mesh); }
    // Takes ownership of a mesh made for this object.
    Mesh* SetOwnedMesh(std::unique_ptr<Mesh> mesh);
    // Shows a primitive (Mesh::Primitive); an unknown name logs an error and leaves the filter empty.
    void SetPrimitive(const std::string& name);
    // The primitive name last set, empty for other meshes.
    const std::string& primitive() const { return mPrimitive; }

private:
    Ref<Mesh> mMesh;
    std::unique_ptr<Mesh> mOwned;
    std::string mPrimitive;
};

}  // namespace engine
