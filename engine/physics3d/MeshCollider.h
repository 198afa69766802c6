#pragma once
// A collider shaped by a mesh: its own mesh, or the MeshFilter's on the same object. A convex one may move
// with a dynamic body (its hull is used); a concave one is static or kinematic only.
#include "engine/physics3d/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
    ENGINE_TYPE(MeshCollider, Collider)
public:
    // The mesh used: the one set here, else the MeshFilter's.
    Mesh* sharedMesh() const;
    void SetSharedMesh(Mesh* mesh);
    bool convex() const { return mConvex; }
    void SetConvex(bool c) { mConvex = c; Changed(); }
private:
    Ref<Mesh> mMesh;
    bool mConvex = false;
};

}  // namespace engine
