/*
 * Takes the mesh from the MeshFilter found through GetComponent and computes its world box,
 * falling back to Renderer::bounds() when there is nothing to measure.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_REGISTER_TYPE(MeshRenderer) {}

Mesh* MeshRenderer::mesh() const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    Mesh* m = mesh();
    Transform* t = transform();
    if (!m || m->vertexCount() == 0 || !t) return Renderer::bounds();
    Bounds local = m->bounds();
    Vector3 lo = local.min(), hi = local.max();
    Bounds b;
    b.center = t->TransformPoint(lo);
    // The bits of i pick each corner: 5 gives (hi.x, lo.y, hi.z). All eight are needed, since
    // rotation can make any corner the extreme.
    for (int i = 0; i < 8; ++i)
        b.Encapsulate(t->TransformPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return b;
}

}  // namespace engine
