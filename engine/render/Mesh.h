#pragma once
// Triangle geometry: vertices, normals, texture coordinates, vertex colours and triangle indices. The
// primitive shapes are generated in code (Mesh::Primitive); simple models are data assets listing
// primitive parts with their placement and colour:
//   {"type": "Mesh", "parts": [{"primitive": "Cube", "position": [0, 1, 0], "rotation": [0, 45, 0],
//                               "scale": [1, 2, 1], "color": [1, 0, 0, 1]}]}
// Front faces wind clockwise seen from outside (left-handed world); normals point outward.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Serialize.h"

namespace engine {

// One primitive part of a model.
struct MeshPart {
    std::string primitive = "Cube";
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
    Color color = Color::white();
    static void Reflect(RecordBuilder<MeshPart>& r) {
        r.Field("primitive", &MeshPart::primitive);
        r.Field("position", &MeshPart::position);
        r.Field("rotation", &MeshPart::rotation);
        r.Field("scale", &MeshPart::scale);
        r.Field("color", &MeshPart::color);
    }
};

class Mesh : public Asset {
    ENGINE_TYPE(Mesh, Asset)
public:
    Mesh() = default;
    // A mesh owned by the resource cache (alive until the engine resets).
    static Mesh* Create(std::string name = "Mesh");
    // The shared, process-lifetime mesh of a primitive: Cube (or Box), Sphere, Capsule, Cylinder, Plane,
    // Quad, case-insensitive. Unknown names log an error and give nullptr. Sizes follow the common
    // conventions: unit cube, sphere of diameter 1, capsule and cylinder 2 high and 1 wide, plane 10 x 10
    // facing up, quad 1 x 1 facing -Z.
    static Mesh* Primitive(std::string_view name);
    // Fresh geometry of a primitive (what Primitive shares), or nullptr for an unknown name.
    static std::unique_ptr<Mesh> BuildPrimitive(std::string_view name);

    const std::vector<Vector3>& vertices() const { return mVertices; }
    const std::vector<Vector3>& normals() const { return mNormals; }
    const std::vector<Vector2>& uv() const { return mUv; }
    const std::vector<Color>& colors() const { return mColors; }
    const std::vector<int>& triangles() const { return mTriangles; }
    int vertexCount() const { return static_cast<int>(mVertices.size()); }

    // Triangles that would then name a missing vertex are dropped (logged).
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals) { mNormals = std::move(normals); }
    void SetUVs(std::vector<Vector2> uv) { mUv = std::move(uv); }
    void SetColors(std::vector<Color> colors) { mColors = std::move(colors); }
    // Refused (logged, triangles unchanged) unless the count is a multiple of 3 and every index names
    // a vertex; set the vertices first.
    bool SetTriangles(std::vector<int> triangles);
    void Clear();

    // Face normals (clockwise winding) averaged per vertex.
    void RecalculateNormals();
    // Box around the vertices in the mesh's own space.
    Bounds bounds() const;

    // Appends `part`'s geometry placed by `placement`, every vertex tinted `color`.
    void Append(const Mesh& part, const Matrix4x4& placement, Color color);
    // Replaces the geometry with the parts' primitives; parts naming no primitive are skipped (logged).
    void BuildFromParts(const std::vector<MeshPart>& parts);
    const std::vector<MeshPart>& parts() const { return mParts; }

private:
    std::vector<Vector3> mVertices;
    std::vector<Vector3> mNormals;
    std::vector<Vector2> mUv;
    std::vector<Color> mColors;
    std::vector<int> mTriangles;
    std::vector<MeshPart> mParts;
};

}  // namespace engine
