#pragma once
// Draws the mesh of the MeshFilter on the same object with its materials (vertex colours tint them).
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
    ENGINE_TYPE(MeshRenderer, Renderer)
public:
    // The mesh of the object's MeshFilter, or null.
    Mesh* mesh() const;
    // The mesh's box carried into world space (the box around its eight transformed corners).
    Bounds bounds() const override;
};

}  // namespace engine
