/*
 * Registers the mesh fields and picks the mesh to collide with.
 */
#include "engine/physics3d/MeshCollider.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {
ENGINE_REGISTER_TYPE(MeshCollider) {
    t.Field("sharedMesh", &MeshCollider::mMesh);
    t.Field("convex", &MeshCollider::mConvex);
}

Mesh* MeshCollider::sharedMesh() const {
    // The collider's own mesh wins; without one or a MeshFilter the result is null.
    if (Mesh* m = mMesh.get()) return m;
    MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
    mMesh = mesh;
    Changed();
}
}  // namespace engine
