/*
 * Switches a filter between a shared mesh, a named primitive and a mesh it owns, keeping the
 * pointer, the name and the ownership in step.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

// Templates name either a mesh asset ("mesh": "models/tree") or a primitive ("primitive": "Sphere").
ENGINE_REGISTER_TYPE(MeshFilter) {
    t.Field("mesh", &MeshFilter::mMesh);
    t.Property<std::string>(
        "primitive", [](const MeshFilter& f) { return f.mPrimitive; },
        [](MeshFilter& f, std::string name) {
            if (!name.empty()) f.SetPrimitive(name);
        });
}

MeshFilter::~MeshFilter() = default;

void MeshFilter::SetMesh(Mesh* mesh) {
    mMesh = Ref<Mesh>(mesh);
    mPrimitive.clear();
    // Setting the owned mesh again must not free it. mMesh already points to the new mesh when an
    // old one is freed.
    if (mOwned && mOwned.get() != mesh) mOwned.reset();
}

Mesh* MeshFilter::SetOwnedMesh(std::unique_ptr<Mesh> mesh) {
    Mesh* raw = mesh.get();
    mMesh = Ref<Mesh>(raw);
    mPrimitive.clear();
    mOwned = std::move(mesh);
    return raw;
}

void MeshFilter::SetPrimitive(const std::string& name) {
    SetMesh(Mesh::Primitive(name));
    // Stored after SetMesh, which clears the name.
    if (mMesh) mPrimitive = name;
}

}  // namespace engine
