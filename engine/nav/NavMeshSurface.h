#pragma once
// Marks an object whose mesh (its MeshFilter's, and its children's) is walkable geometry for the
// navigation mesh that NavMesh::BuildFromScene bakes.
#include "engine/core/Component.h"

namespace engine {

class NavMeshSurface : public Behaviour {
    ENGINE_TYPE(NavMeshSurface, Behaviour)
public:
    bool includeChildren() const { return mIncludeChildren; }
    void SetIncludeChildren(bool v) { mIncludeChildren = v; }

private:
    bool mIncludeChildren = true;
};

}  // namespace engine
