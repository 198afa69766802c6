/*
 * Generates the primitive shapes, shares them through a cache, and edits or combines mesh
 * geometry. Each shape function fills a Builder, whose Finish moves the arrays into a new Mesh. A
 * model is loaded as a list of parts: BuildFromParts fetches the shared primitive of each one and
 * Append copies it in, transformed and tinted. SetVertices and SetTriangles keep the indices
 * within the vertex array, but normals, texture coordinates and colours are not checked, so Append
 * compares their sizes before relying on them.
 */
#include "engine/render/Mesh.h"

#include <cctype>
#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_TYPE(Mesh) {
    // The part list is what gets written, not the vertices; setting it rebuilds the geometry.
    // Geometry given through SetVertices or Append is not part of this property.
    t.Property<std::vector<MeshPart>>(
        "parts", [](const Mesh& m) { return m.parts(); },
        [](Mesh& m, std::vector<MeshPart> parts) { m.BuildFromParts(parts); });
}

namespace {

constexpr float kPi = Mathf::PI;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Collects geometry; every triangle is wound so that its face normal agrees with its vertices' normals.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tri;

    int Add(Vector3 p, Vector3 normal, Vector2 t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<int>(v.size()) - 1;
    }
    // The cross product gives the winding's face normal, and the sum of the three vertex normals
    // gives the side that should face out. Only the sign of their dot product matters, so neither
    // is normalised. Callers may therefore pass corners in either order, but the vertices and
    // their normals must have been added first.
    void Triangle(int a, int b, int c) {
        Vector3 face = Vector3::Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                      v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
        // On a pole row all vertices share one position, so one triangle of each grid cell there
        // has no area and no usable direction. The cell's other triangle is kept.
        if (face.sqrMagnitude() < 1e-12f) return;  // degenerate (poles)
        Vector3 wanted = n[static_cast<size_t>(a)] + n[static_cast<size_t>(b)] + n[static_cast<size_t>(c)];
        if (Vector3::Dot(face, wanted) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    // A grid of (rows + 1) x (cols + 1) vertices from `at(u, v)` with u, v in 0..1.
    template <typename At>
    void Grid(int rows, int cols, At at) {
        int base = static_cast<int>(v.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= cols; ++c) {
                float fu = static_cast<float>(c) / static_cast<float>(cols);
                float fv = static_cast<float>(r) / static_cast<float>(rows);
                auto [p, normal] = at(fu, fv);
                Add(p, normal, {fu, fv});
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // Each row holds cols + 1 vertices, so the vertex one row on is cols + 1 later.
                // With cols = 24, base = 0, r = 1 and c = 2, i0 is 27, i1 is 28, i2 is 52 and i3
                // is 53. Starting from base lets several grids share one builder, as the cube's
                // six faces do.
                int i0 = base + r * (cols + 1) + c, i1 = i0 + 1, i2 = i0 + cols + 1, i3 = i2 + 1;
                Triangle(i0, i2, i1);
                Triangle(i1, i2, i3);
            }
    }
    std::unique_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetName(name);
        // Vertices go in before triangles, because SetTriangles refuses indices that do not fit
        // the vertices already set. The builder's arrays are moved out, so it is spent after this
        // call.
        mesh->SetVertices(std::move(v));
        mesh->SetNormals(std::move(n));
        mesh->SetUVs(std::move(uv));
        mesh->SetTriangles(std::move(tri));
        return mesh;
    }
};

std::unique_ptr<Mesh> Cube() {
    Builder b;
    const Vector3 axes[6] = {Vector3::right(), Vector3::left(),    Vector3::up(),
                             Vector3::down(),  Vector3::forward(), Vector3::back()};
    // Each face gets four vertices of its own, 24 in all, so normals stay flat and edges sharp.
    // For the up and down faces u is right, since up would be parallel to the normal and the cross
    // product zero.
    for (Vector3 normal : axes) {
        // Two directions across the face.
        Vector3 u = std::fabs(normal.y) > 0.5f ? Vector3::right() : Vector3::up();
        Vector3 w = Vector3::Cross(normal, u);
        b.Grid(1, 1, [&](float fu, float fv) {
            return std::pair{normal * 0.5f + u * (fu - 0.5f) + w * (fv - 0.5f), normal};
        });
    }
    return b.Finish("Cube");
}

// Latitude-longitude sphere; `halfOffset` moves the upper hemisphere up and the lower down (capsule).
std::unique_ptr<Mesh> RoundShape(const char* name, float radius, float halfOffset) {
    const int segments = 24, rings = 16;
    Builder b;
    // Rings from the top pole to the bottom; the capsule doubles the equator ring.
    std::vector<std::pair<float, float>> ringAngles;  // (polar angle, y offset)
    for (int i = 0; i <= rings; ++i) {
        float phi = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // With 16 rings the equator is i = 8. The capsule adds it twice, at +halfOffset and
        // -halfOffset, and the cells between those two rows form its straight side. Radius 0.5 and
        // halfOffset 0.5 give a side from y = -0.5 to 0.5 and a total height of 2. The sphere has
        // 17 rows, the capsule 18.
        if (halfOffset > 0 && i == rings / 2) {
            ringAngles.push_back({phi, halfOffset});
            ringAngles.push_back({phi, -halfOffset});
        } else {
            ringAngles.push_back({phi, i < rings / 2 ? halfOffset : -halfOffset});
        }
    }
    int rowCount = static_cast<int>(ringAngles.size());
    int base = 0;
    for (int r = 0; r < rowCount; ++r) {
        auto [phi, offset] = ringAngles[static_cast<size_t>(r)];
        // The loop runs to segments inclusive: the last vertex repeats the first one's position
        // with texture u = 1 instead of 0, so the texture does not run backwards across the
        // closing cell.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vector3 dir(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            b.Add(dir * radius + Vector3(0, offset, 0), dir,
                  {static_cast<float>(s) / segments,
                   1.0f - static_cast<float>(r) / static_cast<float>(rowCount - 1)});
        }
    }
    for (int r = 0; r + 1 < rowCount; ++r)
        for (int s = 0; s < segments; ++s) {
            int i0 = base + r * (segments + 1) + s, i1 = i0 + 1, i2 = i0 + segments + 1, i3 = i2 + 1;
            b.Triangle(i0, i2, i1);
            b.Triangle(i1, i2, i3);
        }
    return b.Finish(name);
}

std::unique_ptr<Mesh> Cylinder() {
    const int segments = 24;
    const float radius = 0.5f, half = 1.0f;
    Builder b;
    b.Grid(1, segments, [&](float fu, float fv) {
        float theta = 2 * kPi * fu;
        Vector3 dir(std::cos(theta), 0, std::sin(theta));
        return std::pair{dir * radius + Vector3(0, fv * 2 * half - half, 0), dir};
    });
    // The caps add their own rim vertices instead of reusing the side's, because their normals
    // point along y while the side's point outward. Each cap is a fan around its centre, and
    // Triangle settles the winding for both.
    for (float side : {1.0f, -1.0f}) {
        Vector3 normal(0, side, 0);
        int centre = b.Add({0, side * half, 0}, normal, {0.5f, 0.5f});
        int first = static_cast<int>(b.v.size());
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * kPi * static_cast<float>(s) / segments;
            b.Add({std::cos(theta) * radius, side * half, std::sin(theta) * radius}, normal,
                  {0.5f + 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta)});
        }
        for (int s = 0; s < segments; ++s) b.Triangle(centre, first + s, first + s + 1);
    }
    return b.Finish("Cylinder");
}

std::unique_ptr<Mesh> Plane() {
    Builder b;
    b.Grid(10, 10, [](float fu, float fv) {
        return std::pair{Vector3(fu * 10 - 5, 0, fv * 10 - 5), Vector3::up()};
    });
    return b.Finish("Plane");
}

std::unique_ptr<Mesh> Quad() {
    Builder b;
    b.Grid(1, 1, [](float fu, float fv) {
        return std::pair{Vector3(fu - 0.5f, fv - 0.5f, 0), Vector3::back()};
    });
    return b.Finish("Quad");
}

// True for an empty list, so a mesh without triangles accepts any vertex array, even an empty one.
bool TrianglesFit(const std::vector<int>& triangles, size_t vertexCount) {
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertexCount) return false;
    return true;
}

}  // namespace

Mesh* Mesh::Create(std::string name) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(std::move(name));
    Mesh* raw = mesh.get();
    Resources::Adopt(std::move(mesh));
    return raw;
}

std::unique_ptr<Mesh> Mesh::BuildPrimitive(std::string_view name) {
    std::string n = Lower(name);
    if (n == "cube" || n == "box") return Cube();
    if (n == "sphere") return RoundShape("Sphere", 0.5f, 0.0f);
    if (n == "capsule") return RoundShape("Capsule", 0.5f, 0.5f);
    if (n == "cylinder") return Cylinder();
    if (n == "plane") return Plane();
    if (n == "quad") return Quad();
    return nullptr;
}

Mesh* Mesh::Primitive(std::string_view name) {
    // Shared for the whole run, like the shaders.
    static std::mutex mutex;
    // Allocated once and never deleted, so returned pointers stay valid even while other statics
    // are being destroyed. The map holds unique_ptrs, so adding entries does not move the meshes.
    // The caller gets the shared object itself: editing it changes it for every user of that
    // primitive.
    static auto* cache = new std::map<std::string, std::unique_ptr<Mesh>>();
    std::string key = Lower(name) == "box" ? "cube" : Lower(name);
    std::lock_guard lock(mutex);
    if (auto it = cache->find(key); it != cache->end()) return it->second.get();
    // Built with the lock held, so two threads asking for the same new name cannot both build it.
    // Unknown names are not cached and log again on each request.
    auto mesh = BuildPrimitive(key);
    if (!mesh) {
        Log::Format(LogLevel::Error, "no primitive mesh named '", name, "'");
        return nullptr;
    }
    Mesh* raw = mesh.get();
    cache->emplace(key, std::move(mesh));
    return raw;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    mVertices = std::move(vertices);
    // One index out of range clears the whole triangle list, not just the triangle using it. The
    // other per-vertex arrays are left as they were.
    if (!TrianglesFit(mTriangles, mVertices.size())) {
        Log::Format(LogLevel::Error, "mesh '", name(),
                    "': triangles name vertices that are gone; triangles dropped");
        mTriangles.clear();
    }
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (!TrianglesFit(triangles, mVertices.size())) {
        Log::Format(LogLevel::Error, "mesh '", name(), "': ", triangles.size(),
                    " triangle indices do not fit ", mVertices.size(), " vertices; refused");
        return false;
    }
    mTriangles = std::move(triangles);
    return true;
}

void Mesh::Clear() {
    mVertices.clear();
    mNormals.clear();
    mUv.clear();
    mColors.clear();
    mTriangles.clear();
    mParts.clear();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(mVertices.size());
    for (size_t i = 0; i + 2 < mTriangles.size(); i += 3) {
        auto a = static_cast<size_t>(mTriangles[i]), b = static_cast<size_t>(mTriangles[i + 1]),
             c = static_cast<size_t>(mTriangles[i + 2]);
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger triangles weigh more in the sum at each shared vertex.
        Vector3 face = Vector3::Cross(mVertices[b] - mVertices[a], mVertices[c] - mVertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& n : normals) n = n.normalized();
    mNormals = std::move(normals);
}

Bounds Mesh::bounds() const {
    Bounds b;
    if (mVertices.empty()) return b;
    // Starting on a real vertex keeps the default centre from being drawn into the box.
    b.center = mVertices.front();
    for (Vector3 v : mVertices) b.Encapsulate(v);
    return b;
}

void Mesh::Append(const Mesh& part, const Matrix4x4& placement, Color color) {
    // Existing vertices without colours become white so that colours stay one per vertex.
    if (mColors.size() < mVertices.size()) mColors.resize(mVertices.size(), Color::white());
    // Both checks must come before the loop, which changes the sizes. An empty mesh counts as
    // complete (0 == 0), so the first part keeps its normals. If either side lacks them, the
    // combined array would no longer match the vertices, and it is cleared after the loop.
    bool normalsComplete =
        mNormals.size() == mVertices.size() && part.mNormals.size() == part.mVertices.size();
    bool uvComplete = mUv.size() == mVertices.size() && part.mUv.size() == part.mVertices.size();
    int base = static_cast<int>(mVertices.size());
    // Normals go through the inverse transpose so that non-uniform scale keeps them perpendicular.
    Matrix4x4 normalMatrix = placement.inverse();
    for (size_t i = 0; i < part.mVertices.size(); ++i) {
        mVertices.push_back(placement.MultiplyPoint3x4(part.mVertices[i]));
        Color c = i < part.mColors.size() ? part.mColors[i] * color : color;
        mColors.push_back(c);
        if (normalsComplete) {
            // Reads the inverse by columns, which applies its transpose. With scale (2, 1, 1) the
            // normal (1, 1, 0) becomes (0.5, 1, 0) before normalising, tilting away from the
            // stretched axis.
            Vector3 n = part.mNormals[i];
            Vector3 t{
                normalMatrix.At(0, 0) * n.x + normalMatrix.At(1, 0) * n.y + normalMatrix.At(2, 0) * n.z,
                normalMatrix.At(0, 1) * n.x + normalMatrix.At(1, 1) * n.y + normalMatrix.At(2, 1) * n.z,
                normalMatrix.At(0, 2) * n.x + normalMatrix.At(1, 2) * n.y + normalMatrix.At(2, 2) * n.z};
            mNormals.push_back(t.normalized());
        }
        if (uvComplete) mUv.push_back(part.mUv[i]);
    }
    if (!normalsComplete) mNormals.clear();
    if (!uvComplete) mUv.clear();
    // A mirroring placement turns the winding inside out; swap to keep front faces outside.
    Vector3 cx = placement.MultiplyVector(Vector3::right()), cy = placement.MultiplyVector(Vector3::up()),
            cz = placement.MultiplyVector(Vector3::forward());
    // A negative triple product of the transformed axes means handedness flipped. Scale (-1, 1, 1)
    // gives cx = (-1, 0, 0), and cross(cx, cy) = (0, 0, -1) against cz = (0, 0, 1) is -1, so each
    // triangle a, b, c is written as a, c, b. Two negative scales cancel out and need no swap.
    bool mirrored = Vector3::Dot(Vector3::Cross(cx, cy), cz) < 0;
    for (size_t i = 0; i + 2 < part.mTriangles.size(); i += 3) {
        mTriangles.push_back(base + part.mTriangles[i]);
        mTriangles.push_back(base + part.mTriangles[i + (mirrored ? 2 : 1)]);
        mTriangles.push_back(base + part.mTriangles[i + (mirrored ? 1 : 2)]);
    }
}

void Mesh::BuildFromParts(const std::vector<MeshPart>& parts) {
    // Clear also empties mParts, so the list is stored after it. It is stored whole, including
    // parts skipped below, so parts() returns what was given.
    Clear();
    mParts = parts;
    for (const MeshPart& part : parts) {
        Mesh* primitive = Primitive(part.primitive);
        if (!primitive) continue;  // Primitive logged it
        Append(*primitive, Matrix4x4::TRS(part.position, part.rotation, part.scale), part.color);
    }
}

}  // namespace engine
